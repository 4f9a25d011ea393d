/*
 * Decides at the first scene whether the player must see the consent popup or can go straight on.
 * Start either leaves the popup waiting or loads the next scene; in the waiting case
 * GDPRPopupAccepted loads it later.
 */
#include "ads/GDPRIntegration.h"

#include "ads/GDPRManager.h"
#include "analytics/SDKBundleLogs.h"
#include "ads/SDKBundleManager.h"
#include "economy/Preferences.h"
#include "engine/PersistentSingleton.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace SDKBundle {

GDPRIntegration* GDPRIntegration::Instance = nullptr;

GDPRIntegration::~GDPRIntegration() {
    // The bundle root outlives the first scene; it must not call a gate that is gone.
    if (SDKBundleManager* root = SDKBundleManager::Instance; root != nullptr && root->protocol == this) {
        root->protocol = nullptr;
    }
    engine::ReleaseInstance(*this, Instance);
}

void GDPRIntegration::Awake() {
    engine::ClaimInstance(*this, Instance);
}

void GDPRIntegration::Start() {
    SDKBundleManager* root = SDKBundleManager::Instance;
    if (root != nullptr) {
        // Registered before the popup is shown, so that the root already knows whom to tell about
        // the acceptance.
        root->SetProtocol(this);
    }
    // Waits only if a popup really came up; without a root or a popup the next scene loads, since
    // nothing could end the wait.
    if (ShouldAskConsent() && root != nullptr && root->ShowGDPR() != nullptr) {
        _waiting = true;
        return;
    }
    world().scenes().LoadScene(nextScene);
}

bool GDPRIntegration::ShouldAskConsent() const {
    if (Preferences::Instance().Gdpr_accepted() == 1) {
        return false;
    }
    const std::string& region = GDPRManager::isoRegion;
    SDKBundleLogs::Log("isoRegion " + region);
    const int index = GDPRManager::IndexOf(region);
    SDKBundleLogs::Log("array " + std::to_string(index));
    return index >= 0;
}

void GDPRIntegration::GDPRPopupAccepted() {
    SDKBundleLogs::Log("GDPR popup Accepted");
    _waiting = false;
    // From here on ShouldAskConsent answers false, whatever the region.
    Preferences::Instance().SetGdpr_accepted(1);
    world().scenes().LoadScene(nextScene);
}

} // namespace SDKBundle
