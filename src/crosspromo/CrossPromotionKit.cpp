#include "crosspromo/CrossPromotionKit.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

void CrossPromotionKit::SetConfigManagers(engine::GameObject* config) {
    _config = config;
    SDKBundleLogs::Log(config != nullptr ? "CrossPromotionKit SetConfigManagers" : "CrossPromotionKit SetConfigManagers without CPKit");
}

void CrossPromotionKit::SaveCrosspromotion() {
    SDKBundleLogs::Log("CrossPromotionKit SaveCrosspromotion");
}

} // namespace SDKBundle
