#include "ads/MediationAdsHandler.h"

#include "ads/SDKBundleLogs.h"

#include <string>

namespace SDKBundle {

void MediationAdsHandler::GrantGDPR(bool granted) {
    _granted = granted;
    SDKBundleLogs::Log(std::string("MediationAdsHandler GrantGDPR ") + (granted ? "true" : "false"));
}

} // namespace SDKBundle
