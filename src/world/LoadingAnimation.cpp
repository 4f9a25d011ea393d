/*
 * Keeps a record of whether the overlay is wanted and applies it to the panel when one is
 * assigned, so IsShown() answers the same with or without a panel.
 */
#include "world/LoadingAnimation.h"

#include "engine/GameObject.h"
#include "engine/PersistentSingleton.h"

LoadingAnimation* LoadingAnimation::Instance = nullptr;

LoadingAnimation::~LoadingAnimation() {
    engine::ReleaseInstance(*this, Instance);
}

void LoadingAnimation::Awake() {
    engine::ClaimPersistentInstance(*this, Instance);
}

void LoadingAnimation::EnableMe() {
    _shown = true;
    if (pnLoading != nullptr) {
        pnLoading->SetActive(true);
    }
}

void LoadingAnimation::DisableMe() {
    _shown = false;
    if (pnLoading != nullptr) {
        pnLoading->SetActive(false);
    }
}
