/*
 * Decides at construction whether the player must be asked for consent, first from the stored
 * agreement and then from the device region, and stores an acceptance for later launches.
 * isoRegion must be filled before a manager is constructed, because userState is derived from it
 * only there.
 */
#include "ads/GDPRManager.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "engine/PreferenceStore.h"

#include <algorithm>

namespace SDKBundle {

namespace {
constexpr auto agreement = KeyRegistry::Int("sdkbundle_gdpr_agreement");
}

bool GDPRManager::IsConsentRegion(std::string_view region) {
    return IndexOf(region) >= 0;
}

int GDPRManager::IndexOf(std::string_view region) {
    const auto* it = std::find(gdpr_zones.begin(), gdpr_zones.end(), region);
    return it == gdpr_zones.end() ? -1 : static_cast<int>(it - gdpr_zones.begin());
}

GDPRManager::GDPRManager() {
    if (DataManager::Store().GetInt(agreement.key, agreement.def) == 1) {
        userState = GDPRState::CONSENTED;
    } else {
        // An unlisted region such as "US", or an empty one, gives NOTCONCERNED.
        userState = IsConsentRegion(isoRegion) ? GDPRState::NONCONSENTED : GDPRState::NOTCONCERNED;
    }
}

bool GDPRManager::ShouldAskConsent() const {
    return userState != GDPRState::CONSENTED && userState != GDPRState::NOTCONCERNED;
}

void GDPRManager::GrantConsent() {
    engine::PreferenceStore& store = DataManager::Store();
    store.SetInt(agreement.key, 1);
    // Flushed before the handler is called, so storing the agreement does not depend on what the
    // handler does.
    store.Flush();
    userState = GDPRState::CONSENTED;
    if (handler != nullptr) {
        handler->GrantGDPRConsent();
    }
}

} // namespace SDKBundle
