/*
 * Paces interstitials, plays rewarded videos for buttons and keeps both formats loaded through the
 * network handler. Awake chooses the ad units, then Start registers for the handler's events and
 * begins the repeating refill. A show request only starts the work; the handler's later events
 * move the shared state, which is the on-screen and pending flags, the waiting button and the
 * times of the last ads. Those times are game time, while the delay before the first interstitial
 * is measured in real time since startup.
 */
#include "ads/AdsIntegration.h"

#include "ads/AdsEventReporter.h"
#include "ads/AdsHandler.h"
#include "ads/MediationAdsHandler.h"
#include "ads/RewardReceiver.h"
#include "analytics/SDKBundleLogs.h"
#include "ads/SDKBundleManager.h"
#include "analytics/ConversionAttributionManager.h"
#include "economy/Preferences.h"
#include "economy/RoundTripTime.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <chrono>
#include <exception>
#include <sstream>

using SDKBundle::AdType;
using SDKBundle::SDKBundleLogs;

AdsIntegration* AdsIntegration::Instance = nullptr;

namespace {
void Log(const std::string& line) {
    SDKBundleLogs::Log(line);
}

std::string Truth(bool value) {
    return value ? "True" : "False";
}

// The refill: first after 2 seconds, then every 5, for the life of the object.
constexpr float kFirstRefill = 2.0f;
constexpr float kRefillPeriod = 5.0f;
} // namespace

AdsIntegration::~AdsIntegration() {
    // Only the live object detaches itself, and only from slots that still point to it, so a
    // receiver set by someone else stays. Without this the handler would call into a destroyed
    // object.
    if (Instance == this) {
        if (SDKBundle::AdsHandler* handler = Handler()) {
            if (handler->interstitialCallbacks == this) {
                handler->interstitialCallbacks = nullptr;
            }
            if (handler->rewardedVideoCallbacks == this) {
                handler->rewardedVideoCallbacks = nullptr;
            }
            if (handler->adsCallback == this) {
                handler->adsCallback = nullptr;
            }
        }
    }
    // Comes last because the test above needs Instance to still point here.
    engine::ReleaseInstance(*this, Instance);
}

void AdsIntegration::Awake() {
    if (!engine::ClaimPersistentInstance(*this, Instance)) {
        return;
    }
    rvIds[0] = releaseRvId;
    interIds[0] = releaseInterId;
    bannerIds[0] = releaseBannerId;
    // Runs after the release values are assigned, so the test units win in a development build.
    if (developmentBuild) {
        rvIds[0] = testRvId;
        interIds[0] = testInterId;
        Log("This is development build setting rvIds " + rvIds[0]);
    }
}

SDKBundle::AdsHandler* AdsIntegration::Handler() const {
    // A handler given through UseHandler wins over the bundle's. The bundle is looked up on each
    // call and not cached, so the result can be null and callers have to check it.
    if (_handler != nullptr) {
        return _handler;
    }
    const SDKBundle::SDKBundleManager* bundle = SDKBundle::SDKBundleManager::Instance;
    return bundle != nullptr ? bundle->adsManager.get() : nullptr;
}

void AdsIntegration::Start() {
    // A copy that lost the claim in Awake must not register itself or start a second refill timer.
    if (Instance != this) {
        return;
    }
    SDKBundle::AdsHandler* handler = Handler();
    if (handler == nullptr) {
        SDKBundleLogs::LogError("AdsIntegration: no ad network handler; no ads this launch");
        return;
    }
    // The receivers are set before InitializeAds, so that events raised during initialisation
    // already arrive here.
    handler->interstitialCallbacks = this;
    handler->rewardedVideoCallbacks = this;
    handler->InitializeAds(interIds, bannerIds, rvIds, this);
    if (const auto* bundle = SDKBundle::SDKBundleManager::Instance;
        bundle != nullptr && bundle->conversionAttributionManager != nullptr) {
        bundle->conversionAttributionManager->Init(attributionDevKey, "", attributionIosAppId);
    }
    InvokeRepeating(
        "repeatedRequest", kFirstRefill, kRefillPeriod, [this] { repeatedRequest(); }, true);
}

float AdsIntegration::GameClock() const {
    return static_cast<float>(world().time().time);
}

float AdsIntegration::RealClock() const {
    return static_cast<float>(world().time().realtimeSinceStartup);
}

void AdsIntegration::repeatedRequest() {
    SDKBundle::AdsHandler* handler = Handler();
    if (handler == nullptr) {
        return;
    }
    // This is also the retry after a failed load, since the failure events only write a log line.
    // A unit that is still loading is not ready either, so it is requested again on each tick.
    if (!handler->RVAdUnitReady(rvIds[0])) {
        handler->RequestRewardedVideo(rvIds[0]);
    }
    if (!handler->InterAdUnitReady(interIds[0])) {
        handler->RequestInterstitial(interIds[0]);
    }
}

// Interstitials -------------------------------------------------------------------------

void AdsIntegration::showInterstitial() {
    // Counted before any check, so refused requests are included.
    ++_interstitialRequests;
    const Preferences& prefs = Preferences::Instance();
    const int level = currentLevel ? currentLevel() : 0;
    const float now = GameClock();
    // For diagnosis only: the four conditions, in order.
    Log(Truth(RealClock() > static_cast<float>(prefs.Interstitial_first_delay())) + " " +
        Truth(level >= prefs.Interstitial_first_level()) + " " +
        Truth(now - lastTime > static_cast<float>(prefs.Interstitial_frequency())) + " " +
        Truth(now - rVShownTime > static_cast<float>(prefs.Inter_pause_after_RV())));
    // A rewarded video that was asked for but has not appeared yet blocks as well, otherwise two
    // ads could be started on top of each other.
    if (_adOnScreen || _rewardedPending) {
        Log("Interstitial skipped: another ad is on screen");
        return;
    }
    // The interval applies only once an interstitial has been closed; until then a request goes
    // straight to the other conditions. The comparison is strict: with lastTime 100 and a
    // frequency of 60, a request at 160 is refused and one at 161 passes. The line logged
    // afterwards speaks of the interval alone, as interstitialConditions may still refuse.
    if (flagFirsInt) {
        if (now - lastTime > static_cast<float>(prefs.Interstitial_frequency())) {
            interstitialConditions();
            Log("Int frequency true");
        } else {
            Log("int frequency false");
        }
    } else {
        interstitialConditions();
        Log("first time interstitial");
    }
}

void AdsIntegration::interstitialConditions() {
    const Preferences& prefs = Preferences::Instance();
    // Without a wired level source the level counts as 0.
    const int level = currentLevel ? currentLevel() : 0;
    // The two limits treat equality differently: a delay of 30 still refuses at exactly 30
    // seconds, while a player exactly at the first level passes.
    if (RealClock() <= static_cast<float>(prefs.Interstitial_first_delay()) ||
        level < prefs.Interstitial_first_level()) {
        Log("You dont meet server data requirement for interstitial");
        return;
    }
    SDKBundle::AdsHandler* handler = Handler();
    // The pause counts only after a rewarded video has closed in this object's life; before that
    // rVShownTime holds no real time.
    if (flagFirstRV) {
        if (GameClock() - rVShownTime <= static_cast<float>(prefs.Inter_pause_after_RV())) {
            Log("Inter after RV pause time false");
            return;
        }
        Log("Inter after RV pause time true");
    } else {
        Log("Interstitial available " + Truth(handler != nullptr && handler->InterAdUnitReady(interIds[0])));
    }
    ++_interstitialShows;
    if (handler != nullptr) {
        // Also when not ready: the handler then reports the failure.
        handler->ShowInterstitial(interIds[0]);
    }
    if (reporter != nullptr) {
        reporter->LogAd_interstitial_shownEvent("level up");
    }
    // The interval runs from this request, not from the moment the ad closes.
    lastTime = GameClock();
}

void AdsIntegration::InterstitialAdLoaded(const std::string& adUnit) {
    Log("_interstitial ad loaded " + adUnit);
}

void AdsIntegration::InterstitialAdFailedToLoad(const std::string& /*adUnit*/) {
    Log("_interstitial ad failed to loaded");
}

void AdsIntegration::InterstitialShown(const std::string& /*adUnit*/) {
    // Blocks both interstitials and rewarded videos until the close or failure event.
    _adOnScreen = true;
    Log("_interstitial ad shown");
}

void AdsIntegration::InterstitialAdFailedToShow(const std::string& /*adUnit*/) {
    // No new load is asked for here; the refill timer does that if the unit is not ready.
    // flagFirsInt stays as it was, so a failed first show does not switch the interval on.
    _adOnScreen = false;
    Log("_interstitial ad failed to shown");
}

void AdsIntegration::InterstitialClosed(const std::string& /*adUnit*/) {
    _adOnScreen = false;
    Log("_interstitial ad closed");
    // Asks for the next one at once instead of waiting up to 5 seconds for the refill.
    if (SDKBundle::AdsHandler* handler = Handler()) {
        handler->RequestInterstitial(interIds[0]);
    }
    flagFirsInt = true;
}

void AdsIntegration::InterstitialClicked(const std::string& /*adUnit*/) {
    Log("_interstitial ad clicked");
}

// Rewarded videos ------------------------------------------------------------------------

void AdsIntegration::showRewarded(RewardReceiver& btn) {
    if (_adOnScreen || _rewardedPending) {
        Log("Rewarded video not started: another ad is on screen");
        return;
    }
    SDKBundle::AdsHandler* handler = Handler();
    // The button and the pending flag are set before the handler is called, so an answer given
    // from within ShowRewardedVideo finds them and can clear them.
    referenceReward = &btn;
    _rewardedPending = true;
    if (handler == nullptr) {
        // With no handler nobody would answer, so the failure event is run by hand. It clears the
        // button and the pending flag and disables the reward buttons.
        RewardedVideoFailedToShow(rvIds[0]);
        return;
    }
    handler->ShowRewardedVideo(rvIds[0]);
}

void AdsIntegration::SetAllButtons(bool enabled) {
    if (allRewardButtons == nullptr) {
        return;
    }
    for (RewardReceiver* button : *allRewardButtons) {
        if (button != nullptr) {
            enabled ? button->enableMe() : button->disableMe();
        }
    }
}

void AdsIntegration::checkButtonsStatus() {
    // Relies on rvLoaded and does not ask the handler, so callers update the flag first.
    SetAllButtons(rvLoaded);
}

void AdsIntegration::Forget(RewardReceiver& btn) {
    // Drops only a reward still owed to this button; the list of reward buttons is not touched. If
    // its video goes on to earn a reward, that reward is neither paid nor counted.
    if (referenceReward == &btn) {
        referenceReward = nullptr;
    }
}

void AdsIntegration::RewardedVideoLoaded(const std::string& adUnit) {
    Log("_rewarded loaded " + adUnit);
    rvLoaded = true;
    // An exception from the handler or from a button is logged here and does not travel back into
    // the code that raised the event.
    try {
        if (SDKBundle::AdsHandler* handler = Handler();
            handler != nullptr && handler->IsPlacementReadyVorlan(rvIds[0], AdType::REWARDEDVIDEO)) {
            SetAllButtons(true);
        }
    } catch (const std::exception& e) {
        engine::CrashLog().Error(
            std::string("Exception occur at RewardedVideoLoaded  AdsIntegration line 223 ") + e.what());
    }
}

void AdsIntegration::RewardedVideoFailedToLoad(const std::string& adUnit) {
    Log("_rewarded failed to load " + adUnit);
}

void AdsIntegration::RewardedVideoShown(const std::string& adUnit) {
    // The block passes from the pending flag to the on-screen flag, so no other ad can start in
    // between.
    _adOnScreen = true;
    _rewardedPending = false;
    Log("_rewarded video shown " + adUnit);
    if (rewardedVideoShown) {
        rewardedVideoShown();
    }
}

void AdsIntegration::RewardedVideoFailedToShow(const std::string& adUnit) {
    Log("_rewarded video failed to show " + adUnit);
    _adOnScreen = false;
    _rewardedPending = false;
    referenceReward = nullptr;
    SDKBundle::AdsHandler* handler = Handler();
    // When another video is ready, the buttons keep their present state.
    if (handler == nullptr || !handler->RVAdUnitReady(rvIds[0])) {
        // No video to play: the buttons say so until the next one loads, instead of
        // staying pressable for nothing.
        rvLoaded = false;
        checkButtonsStatus();
        if (handler != nullptr) {
            handler->RequestRewardedVideo(rvIds[0]);
        }
    }
}

void AdsIntegration::RewardedVideoRewardUser(const std::string& adUnit) {
    Log("_rewarded video GIVING REWARD to user " + adUnit);
    RewardReceiver* button = referenceReward;
    // One video, one reward: a repeated "reward earned" finds no button waiting.
    referenceReward = nullptr;
    if (button == nullptr) {
        Log("No reward button waits for this reward");
        return;
    }
    // The button is paid before the count is stored, and videos without a waiting button never
    // reach the count.
    button->Rewarded();
    Preferences& prefs = Preferences::Instance();
    const int count = prefs.Rewarded_count() + 1;
    prefs.SetRewarded_count(count);
    CountRewardedMilestones(count);
}

void AdsIntegration::CountRewardedMilestones(int count) {
    if (reporter != nullptr) {
        // Tested by equality, so each event belongs to a single count: going from 19 to 20 reports
        // it, and 21 matches nothing.
        if (count == 20) {
            reporter->LogRewarded_20thEvent();
        } else if (count == 30) {
            reporter->LogRewarded_30thEvent();
        }
    }
    // Done whether or not a reporter is set, so play time is brought up to date with each counted
    // video.
    AccountPlayTime();
    try {
        std::string error;
        const auto launch = RoundTripTime::Parse(Preferences::Instance().Launch_date(), error);
        // A launch date that cannot be read counts as the earliest possible one.
        const double hours =
            launch ? std::chrono::duration<double, std::ratio<3600>>(RoundTripTime::Now(world().clock()) - *launch).count()
                   : 1e12;
        if (reporter != nullptr && hours >= 48.0 && count == 10) {
            reporter->LogRewarded_10th_first_48hEvent();
        }
        if (reporter != nullptr && hours >= 72.0 && count == 15) {
            reporter->LogRewarded_15th_first_72hEvent();
        }
    } catch (const std::exception& e) {
        engine::CrashLog().Error(
            std::string("Exception occur at RewardedVideoRewardUser DateTime line 276 ") + e.what());
    }
}

void AdsIntegration::RewardedVideoClosed(const std::string& adUnit) {
    Log("_rewarded video closed " + adUnit);
    _adOnScreen = false;
    _rewardedPending = false;
    // A video closed before its end grants nothing, now or later.
    referenceReward = nullptr;
    // The buttons go off now and come back when RewardedVideoLoaded announces the next video.
    rvLoaded = false;
    checkButtonsStatus();
    if (SDKBundle::AdsHandler* handler = Handler()) {
        handler->RequestRewardedVideo(rvIds[0]);
    }
    // The pause before an interstitial starts at the close, not at the start of the video. Closed
    // at 200 with a pause of 30, interstitials are refused up to and including 230.
    rVShownTime = GameClock();
    flagFirstRV = true;
}

void AdsIntegration::RewardedVideoClicked(const std::string& adUnit) {
    Log("_rewarded video clicked " + adUnit);
}

void AdsIntegration::AdsModuleInitialized() {
    Log("ads module initialized");
    flagInit = true;
}

void AdsIntegration::AdsModuleFailedToInitialize(const std::string& /*error*/) {
    Log("ads module failed initialized");
}

// Play time ------------------------------------------------------------------------------

void AdsIntegration::OnApplicationFocus(bool focused) {
    // Leaving the game is the other moment at which play time is stored, besides a counted video.
    if (!focused && Instance == this) {
        AccountPlayTime();
    }
}

void AdsIntegration::AccountPlayTime() {
    Preferences& prefs = Preferences::Instance();
    const float now = GameClock();
    // Adds only the stretch since the last call, then moves startTime so that no stretch is
    // counted twice. From a start of 0, a call at 120 adds 120 and the next at 150 adds 30.
    prefs.SetGame_life_time(prefs.Game_life_time() + (now - startTime));
    startTime = now;
    std::ostringstream line;
    line << "My life time  " << prefs.Game_life_time() << "time " << now;
    Log(line.str());
}
