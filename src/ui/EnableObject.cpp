/*
 * Polls the game manager and switches an object to match the boost, touching it only on a change;
 * no manager counts as no boost.
 */
#include "ui/EnableObject.h"

#include "engine/GameObject.h"
#include "gameplay/GameManager.h"

void EnableObject::Follow() {
    const auto* gm = Managers::GameManager::Instance;
    const bool boosting = gm != nullptr && gm->IsBoostEnable;
    if (obj != nullptr && obj->ActiveSelf() != boosting) {
        obj->SetActive(boosting);
    }
}

void EnableObject::OnDisable() {
    if (obj != nullptr) {
        obj->SetActive(false);
    }
}
