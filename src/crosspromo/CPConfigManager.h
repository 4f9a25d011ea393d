#pragma once

#include "crosspromo/CPAd.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace SDKBundle {

// The selection rules: ads of the asked format that are not capped, of the best
// (lowest) priority, one of them at random.
class CPConfigManager : public engine::Behaviour {
public:
    using Ads = std::vector<std::shared_ptr<CPAd>>;

    CPConfigManager();

    std::shared_ptr<CPAd> SelectAdByPriority(const Ads& ads, CPAdFormat format);
    static Ads GetAdsForFormat(const Ads& ads, CPAdFormat format);
    // Every ad of the list capped: all start a new cycle.
    static void CheckFormatBlockingCapping(const Ads& adsToCheck);
    static int GetHighestPriorityAvailable(const Ads& ads);
    static Ads GetEligiblesAds(const Ads& ads, int priority);
    static bool IsCapped(const CPAd& targetAd) { return targetAd.IsCapped(); }
    // Ads whose period has run out start again from no display.
    static void CheckCapping(const Ads& adsToCheck, int cappingDuration);
    static bool AdNeedReset(const std::string& adDate, int cappingDuration);
    static bool JSONNeedsRefresh(const std::string& JSONDate, int cacheDuration);
    int RandomIndexForRange(int range);
    void Seed(std::uint64_t seed) { _random.Seed(seed); }

private:
    engine::Random _random;
};

} // namespace SDKBundle
