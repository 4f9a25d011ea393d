/*
 * Offers one of the enabled bonus buttons at random, spaced out in time and only while a reward
 * video is ready. Start builds the list of candidates and Update waits for the delay, the video
 * and the frequency before ShowTimedBonus switches a button on. The pacing flags live in
 * BonusSession, not in this object, so they carry over from one scene to the next. After a
 * showing, flagDelay blocks further ones until ResetDelay, or a Start that finds lastEnabled set,
 * raises it again.
 */
#include "rewards/BonusRotatingTimed.h"

#include "ads/AdsIntegration.h"
#include "ads/RVListManager.h"
#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "rewards/BonusSession.h"
#include "rewards/RewardButton.h"

BonusRotatingTimed* BonusRotatingTimed::Instance = nullptr;

BonusRotatingTimed::~BonusRotatingTimed() {
    // Cleared only if it still points here, so destroying an old object does not wipe out a newer
    // one that has already registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void BonusRotatingTimed::Start() {
    Instance = this;
    const Preferences& prefs = Preferences::Instance();
    inLoopBonuses.clear();
    const std::pair<int, engine::GameObject*> candidates[] = {
        {prefs.Bonus_speed(), speedBoosterButton},
        {prefs.Bonus_golden(), goldenBrickButton},
        {prefs.Bonus_team(), superEmployeeButton},
    };
    // The settings are read once here; a bonus switched on later joins the loop only at the next
    // Start.
    for (const auto& [on, button] : candidates) {
        if (on == 1 && button != nullptr) {
            inLoopBonuses.push_back(button);
        }
    }
    Other::BonusSession& session = Other::BonusSession::Of(world());
    // The first delay is armed once per session: a Start at second 20 with a delay of 60 sets 80,
    // and re-entering the scene does not restart the wait.
    if (session.sessionCheck) {
        session.flagDelayAt = world().time().time + prefs.Bonus_timed_delay();
        session.sessionCheck = false;
    }
    // A button was out when the scene was left: the next may come at once.
    if (session.lastEnabled) {
        session.flagDelay = true;
    }
    if (rvListManager == nullptr) {
        rvListManager = world().FindObjectOfType<RVListManager>();
    }
}

bool BonusRotatingTimed::VideoReady() const {
    // Every reward button mirrors the same video; a shorter list has no fifth button, and
    // then the pacing's own answer stands for it.
    if (rvListManager != nullptr && rvListManager->myRewardedList.size() > videoButtonIndex) {
        // An entry of another type makes the cast null and counts as not ready; the pacing's
        // answer is not asked in that case.
        const auto* button = dynamic_cast<const RewardButton*>(rvListManager->myRewardedList[videoButtonIndex]);
        return button != nullptr && button->rvLoaded;
    }
    const AdsIntegration* ads = AdsIntegration::Instance;
    return ads != nullptr && ads->rvLoaded;
}

void BonusRotatingTimed::Update() {
    Other::BonusSession& session = Other::BonusSession::Of(world());
    const double now = world().time().time;
    // A negative flagDelayAt means no delay is pending. Setting it to -1 makes the delay fire
    // once, so it cannot lift the block that a later showing puts in place.
    if (session.flagDelayAt >= 0.0 && now >= session.flagDelayAt) {
        session.flagDelay = true;
        session.flagDelayAt = -1.0;
    }
    check = session.flagDelay;
    if (!session.flagDelay || inLoopBonuses.empty() || !VideoReady()) {
        return;
    }
    const double frequency = Preferences::Instance().Bonus_timed_frequency();
    const AdsIntegration* ads = AdsIntegration::Instance;
    const double lastVideo = ads != nullptr ? ads->rVShownTime : 0.0;
    // Both waits must be over: with a frequency of 60, a button shown at 100 and a video at 130,
    // the next button comes at 190 at the earliest. Without an AdsIntegration the video wait
    // counts from time 0.
    if (now - lastShownTime < frequency || now - lastVideo < frequency) {
        return;
    }
    ShowTimedBonus(now);
}

void BonusRotatingTimed::ShowTimedBonus(double now) {
    engine::EngineLog().Info("in Loop count " + std::to_string(inLoopBonuses.size()));
    // Needs a non-empty list, which Update has checked, and a Range that leaves out its upper
    // bound: three buttons allow indexes 0 to 2.
    const int pick = world().random().Range(0, static_cast<int>(inLoopBonuses.size()));
    engine::GameObject* button = inLoopBonuses[static_cast<std::size_t>(pick)];
    button->SetActive(true);
    Other::BonusSession& session = Other::BonusSession::Of(world());
    // Remembered so that Start can lift the block if the scene is left while the button is out and
    // ResetDelay was not called.
    session.lastEnabled = true;
    session.flagDelay = false;
    check = false;
    lastShownTime = static_cast<float>(now);
    session.shown += 1;
    if (reportBonusDisplayed) {
        reportBonusDisplayed(button->Name());
    }
}

// Lifts the block left by a showing. The next button still has to pass the frequency and video
// tests in Update, so it need not appear at once.
void BonusRotatingTimed::ResetDelay() {
    Other::BonusSession& session = Other::BonusSession::Of(world());
    session.flagDelay = true;
    session.lastEnabled = false;
    engine::EngineLog().Info("lateReset of bonustimed");
}
