#pragma once

#include <string>

// The analytics events of advertising. The analytics reporter implements it once it
// exists; until then nobody is set and nothing is reported.
class AdsEventReporter {
public:
    virtual ~AdsEventReporter() = default;
    virtual void LogAd_interstitial_shownEvent(const std::string& placement) = 0;
    virtual void LogAd_rewarded_shownEvent(const std::string& placement) = 0;
    virtual void LogRewarded_20thEvent() = 0;
    virtual void LogRewarded_30thEvent() = 0;
    virtual void LogRewarded_10th_first_48hEvent() = 0;
    virtual void LogRewarded_15th_first_72hEvent() = 0;
};
