/*
 * Stands in for the ad event reporter in tests, storing the placement of each rewarded event in
 * order and ignoring the other events, so a test can check what was reported and when.
 */
#pragma once

#include "ads/AdsEventReporter.h"

#include <string>
#include <vector>

// Keeps the placements of the "ad_rewarded_shown" events the reward buttons report.
class PlacementLog : public AdsEventReporter {
public:
    std::vector<std::string> seen;
    void LogAd_interstitial_shownEvent(const std::string&) override {}
    void LogAd_rewarded_shownEvent(const std::string& placement) override { seen.push_back(placement); }
    void LogRewarded_20thEvent() override {}
    void LogRewarded_30thEvent() override {}
    void LogRewarded_10th_first_48hEvent() override {}
    void LogRewarded_15th_first_72hEvent() override {}
};
