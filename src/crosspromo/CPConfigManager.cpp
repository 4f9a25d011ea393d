#include "crosspromo/CPConfigManager.h"

#include "crosspromo/CPDateHandler.h"
#include "crosspromo/CPLog.h"

#include <algorithm>
#include <random>

namespace SDKBundle {

CPConfigManager::CPConfigManager() : _random(std::random_device{}()) {}

CPConfigManager::Ads CPConfigManager::GetAdsForFormat(const Ads& ads, CPAdFormat format) {
    Ads out;
    std::copy_if(ads.begin(), ads.end(), std::back_inserter(out),
                 [format](const auto& ad) { return ad && ad->Format == format; });
    return out;
}

void CPConfigManager::CheckFormatBlockingCapping(const Ads& adsToCheck) {
    if (adsToCheck.empty() ||
        !std::all_of(adsToCheck.begin(), adsToCheck.end(), [](const auto& ad) { return ad->IsCapped(); })) {
        return;
    }
    for (const auto& ad : adsToCheck) {
        ad->ResetDisplayCycle();
    }
}

int CPConfigManager::GetHighestPriorityAvailable(const Ads& ads) {
    int best = -1;
    for (const auto& ad : ads) {
        if (!ad->IsCapped() && (best == -1 || ad->Priority < best)) {
            best = ad->Priority;
        }
    }
    CPLog::Log("Returning aimed Priority : " + std::to_string(best));
    return best;
}

CPConfigManager::Ads CPConfigManager::GetEligiblesAds(const Ads& ads, int priority) {
    Ads out;
    std::copy_if(ads.begin(), ads.end(), std::back_inserter(out),
                 [priority](const auto& ad) { return !ad->IsCapped() && ad->Priority == priority; });
    return out;
}

std::shared_ptr<CPAd> CPConfigManager::SelectAdByPriority(const Ads& ads, CPAdFormat format) {
    const Ads ofFormat = GetAdsForFormat(ads, format);
    CheckFormatBlockingCapping(ofFormat);
    const Ads eligible = GetEligiblesAds(ofFormat, GetHighestPriorityAvailable(ofFormat));
    if (eligible.empty()) {
        CPLog::LogWarning(std::string("Unable to select an Ad, There is no eligible ads for format ") +
                          GetStringFromFormat(format));
        return nullptr;
    }
    return eligible[static_cast<std::size_t>(RandomIndexForRange(static_cast<int>(eligible.size())))];
}

void CPConfigManager::CheckCapping(const Ads& adsToCheck, int cappingDuration) {
    for (const auto& ad : adsToCheck) {
        if (AdNeedReset(ad->FirstDisplayDate, cappingDuration)) {
            ad->ResetDisplayCycle();
        }
    }
}

bool CPConfigManager::AdNeedReset(const std::string& adDate, int cappingDuration) {
    return CPDateHandler::HoursDifferenceWithNow(adDate, cappingDuration);
}

bool CPConfigManager::JSONNeedsRefresh(const std::string& JSONDate, int cacheDuration) {
    return CPDateHandler::HoursDifferenceWithNow(JSONDate, cacheDuration);
}

int CPConfigManager::RandomIndexForRange(int range) {
    return _random.Range(0, range);
}

} // namespace SDKBundle
