#include "crosspromo/CPDisplayAsset.h"

#include "crosspromo/CPAdsManager.h"

namespace SDKBundle {

void CPDisplayAsset::TrackImpression() {
    if (ImpressionTracked || Instance == nullptr) {
        return;
    }
    ImpressionTracked = true;
    Instance->TrackImpression(TrackingLinks.ImpressionLink);
}

void CPDisplayAsset::TrackClick() {
    if (ClickTracked || Instance == nullptr) {
        return;
    }
    ClickTracked = true;
    Instance->AdClick(TrackingLinks.ClickLink, StoreId);
}

} // namespace SDKBundle
