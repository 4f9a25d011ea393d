#include "analytics/SocialEventsManager.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

void SocialEventsManager::CheckActivation() {
    _active = true;
    SDKBundleLogs::Log("SocialEventsManager CheckActivation");
}

} // namespace SDKBundle
