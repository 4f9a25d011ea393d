/*
 * Runs the offer, the reward and the end of the earning doubler. Update waits for a pacing flag
 * and a playable video, then schedules ShowOfferButton. RewardedToUser works out the new length,
 * restarts the countdown, raises the stored state and sets the factor in GameManager to 2. The
 * countdown calls StopDoubler when it runs out, which puts factor and state back and slides the
 * badge away. The stored state links these steps: above 1, no offer is made.
 */
#include "rewards/PermanentEarningBonus.h"

#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/EarningBoosterTimer.h"

namespace Helpers {

PermanentEarningBonus* PermanentEarningBonus::Instance = nullptr;

PermanentEarningBonus::PermanentEarningBonus() {
    Instance = this;
}

PermanentEarningBonus::~PermanentEarningBonus() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

namespace {
void SetActive(engine::GameObject* o, bool on) {
    if (o != nullptr) {
        o->SetActive(on);
    }
}

engine::GameObject* CountdownObject(EarningBoosterTimer* timer) {
    return timer != nullptr ? &timer->gameObject() : nullptr;
}
} // namespace

std::string PermanentEarningBonus::Placement(int state) {
    // State 0 stands for the first video; any other state gets the label of the second.
    return state == 0 ? "permanent 5" : "permanent 15";
}

void PermanentEarningBonus::Start() {
    if (permanentEarningButton != nullptr) {
        _rewardButton = permanentEarningButton->GetComponent<engine::Button>();
    }
    Preferences& settings = Preferences::Instance();
    if (settings.Bonus_permanent_double() == 0) {
        // Never offered: nothing of the doubler is shown.
        SetActive(permanentEarningButton, false);
        SetActive(permanentEarningTimerImage, false);
        // Leaving here also skips the repeating FlagLate call, and without that flag Update never
        // schedules an offer.
        return;
    }
    Managers::GameManager* gm = Managers::GameManager::Instance;
    if (gm != nullptr && gm->IsEarningBoostEnable) {
        // The badge comes first because the countdown is its child: it has to be active for the
        // countdown to wake and pick up the stored period.
        SlideBadgeIn();
        SetActive(CountdownObject(timer), true);
        gm->permanentEarningFactor = 2.0f;
    } else {
        // No period is running, so a state of 2 left from an earlier one would block every new
        // offer.
        settings.SetBooster_permanent_state(0);
    }
    UpdateLabel();
    InvokeRepeating("FlagLate", kPacing, kPacing, [this] { _flagLate = true; });
}

void PermanentEarningBonus::UpdateLabel() {
    if (permanentBoosterTimer == nullptr) {
        return;
    }
    const int state = Preferences::Instance().Booster_permanent_state();
    // From state 2 on the text stays as it was, since no offer is shown then.
    if (state == 0) {
        permanentBoosterTimer->text = "for 5 min";
    } else if (state == 1) {
        permanentBoosterTimer->text = "add 15 min";
    }
}

void PermanentEarningBonus::Update() {
    if (permanentEarningButton == nullptr || _offerPending) {
        return;
    }
    const bool loaded = isVideoLoaded ? isVideoLoaded() : true;
    // The flag is set every 5 s and used up here, and the offer follows after another 5 s.
    // _offerPending keeps the frames in between from scheduling it again.
    if (loaded && _flagLate && Preferences::Instance().Booster_permanent_state() <= 1 &&
        !permanentEarningButton->ActiveSelf()) {
        _flagLate = false;
        _offerPending = true;
        Invoke("ShowOffer", kPacing, [this] { ShowOfferButton(); });
    }
}

void PermanentEarningBonus::ShowOfferButton() {
    _offerPending = false;
    const int state = Preferences::Instance().Booster_permanent_state();
    if (state > 1 || permanentEarningButton == nullptr) {
        return; // the period was extended in the meantime
    }
    permanentEarningButton->SetActive(true);
    const auto now = static_cast<float>(world().time().time);
    // The start value of -1000 lets the first showing be reported. A showing less than 3 s after
    // the last report still displays the button but is not reported.
    if (now - lT >= 3.0f) {
        if (reportBonusDisplayed) {
            reportBonusDisplayed(Placement(state));
        }
        lT = now;
        engine::EngineLog().Info("enabling after video closed " + permanentEarningButton->Name());
    }
}

void PermanentEarningBonus::RewardedToUser() {
    Preferences& settings = Preferences::Instance();
    const int state = settings.Booster_permanent_state();
    engine::EngineLog().Info("reward of permanent booster level " + std::to_string(state));
    // Read before the countdown is restarted below, which overwrites remainingTime.
    const float left = timer != nullptr ? static_cast<float>(timer->remainingTime) : 0.0f;
    float length = left;
    if (state == 0) {
        length = kLengthOfFirstVideo;
    } else if (state == 1) {
        // With 120 s left, the new length is 1020 s.
        length = left + kLengthAddedBySecondVideo;
    }
    if (state <= 1 && reportRewardedVideo) {
        reportRewardedVideo(Placement(state));
    }
    SlideBadgeIn();
    if (timer != nullptr) {
        // The order matters: deactivating saves a start moment, ResetBooster deletes it,
        // SetMaxTimeInSec stores the new length, and activating loads that length for a full
        // countdown.
        timer->gameObject().SetActive(false);
        timer->ResetBooster();
        timer->SetMaxTimeInSec(length);
        timer->gameObject().SetActive(true);
    }
    engine::EngineLog().Info("bonus permanent updatedtime" + std::to_string(static_cast<int>(length)));
    SetActive(permanentEarningButton, false);
    // The state is raised before UpdateLabel, which reads the stored value: after the first video
    // the label changes to the 15 minute offer.
    settings.SetBooster_permanent_state(state + 1);
    UpdateLabel();
    if (auto* gm = Managers::GameManager::Instance) {
        gm->IsEarningBoostEnable = true;
        gm->permanentEarningFactor = 2.0f;
    }
}

void PermanentEarningBonus::SlideBadgeIn() {
    engine::GameObject* badge = permanentEarningTimerImage;
    if (badge == nullptr) {
        return;
    }
    badge->SetActive(true);
    if (earningOuterTransform == nullptr || earningInnerTransform == nullptr) {
        return;
    }
    engine::Transform& t = badge->transform();
    // A slide-out from StopDoubler may still be running, and its completion would hide the badge
    // again.
    engine::KillTweens(t);
    glm::vec3 p = t.LocalPosition();
    // Only x is moved to the outer position; y and z stay as laid out.
    p.x = earningOuterTransform->LocalPosition().x;
    t.SetLocalPosition(p);
    engine::DoLocalMoveAxis(t, 0, earningInnerTransform->LocalPosition().x, kBadgeSlide)
        .SetEase(engine::Ease::OutBounce);
}

void PermanentEarningBonus::StopDoubler() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->IsEarningBoostEnable = false;
        gm->permanentEarningFactor = 1.0f;
    }
    Preferences::Instance().SetBooster_permanent_state(0);
    UpdateLabel();
    SetActive(CountdownObject(timer), false);
    engine::GameObject* badge = permanentEarningTimerImage;
    if (badge == nullptr) {
        return;
    }
    // With no outer position, or with the badge not visible, there is no slide to play and it is
    // hidden at once.
    if (earningOuterTransform == nullptr || !badge->ActiveInHierarchy()) {
        badge->SetActive(false);
        return;
    }
    engine::Transform& t = badge->transform();
    engine::KillTweens(t);
    // The badge stays active until the slide has ended, as hiding it now would cut the movement
    // off.
    engine::DoLocalMoveAxis(t, 0, earningOuterTransform->LocalPosition().x, kBadgeSlide)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([badge] { badge->SetActive(false); });
}

} // namespace Helpers
