/*
 * Decides when the VIP vehicle is called and passes taps and rewards on to the game screen. Start
 * checks the tuning and, after a first delay, raises flagDelay; Update then waits for the
 * frequency to pass, shows the vehicle and lowers the flag. OnVipGone closes the cycle: it hides
 * the vehicle, notes the time and raises the flag again. GiveVipReward ends in that same call,
 * after the payment.
 */
#include "rewards/BonusVip.h"

#include "ads/RVListManager.h"
#include "economy/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BonusScreen.h"
#include "rewards/BonusSession.h"
#include "workers/VipBonusVehicleScript.h"

#include <cstdio>

namespace VorlanSdk::Scripts {

BonusVip* BonusVip::_instance = nullptr;

namespace {
std::string Seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", t);
    return text;
}
} // namespace

// Clears the pointer only if it still names this object, since a newer one may have registered
// itself in Awake before this one is destroyed.
BonusVip::~BonusVip() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void BonusVip::Awake() {
    _instance = this;
}

void BonusVip::Start() {
    const Preferences& prefs = Preferences::Instance();
    const auto* gm = Managers::GameManager::Instance;
    // CurrentWorkingIndex counts from 0 and the tuned minimum from 1: with a minimum of 3, index 2
    // is the first landmark that has the bonus. Without a game manager the landmark counts as the
    // first.
    const int playOrderNumber = gm != nullptr ? gm->CurrentWorkingIndex + 1 : 1;
    _on = prefs.Bonus_vip() == 1 && playOrderNumber >= prefs.Bonus_vip_min_world();
    if (!_on) {
        return;
    }
    Invoke("SetFlagDelay", static_cast<float>(prefs.Bonus_vip_delay()), [this] { flagDelay = true; });
    if (vipBaseObject != nullptr) {
        vipBaseObject->SetActive(true);
    }
    if (_rvListManager == nullptr) {
        _rvListManager = world().FindObjectOfType<RVListManager>();
    }
}

void BonusVip::Update() {
    if (!flagDelay || vipVehicleScript == nullptr) {
        return;
    }
    const double now = world().time().time;
    // With a frequency of 60 the wait is 56 seconds: a vehicle gone at 100 is followed at 156. For
    // the first one, lastShownTime is -45, so this test passes from game time 11 on, and flagDelay
    // may hold it back longer.
    if (now - lastShownTime < Preferences::Instance().Bonus_vip_frequency() - callAhead) {
        return;
    }
    engine::EngineLog().Info("bonus VIP Car called to appear " + Seconds(now));
    vipVehicleScript->gameObject().SetActive(true);
    // Lowered so that the vehicle is not called again on the next frame; OnVipGone raises it.
    flagDelay = false;
    // A vehicle without its paths refuses to come; only one that came counts.
    if (vipVehicleScript->gameObject().ActiveSelf()) {
        Other::BonusSession::Of(world()).shown += 1;
    }
    if (reportBonusDisplayed) {
        reportBonusDisplayed("VIP Bonus");
    }
}

// Only a tap that really opened the panel is counted; with the slot taken the session stays as it
// was.
void BonusVip::OnVehicleTapped() {
    if (screen != nullptr && screen->ShowVipBonusPanel()) {
        Other::BonusSession::Of(world()).tapped += 1;
    }
}

void BonusVip::GiveVipReward() {
    engine::EngineLog().Info("Giving VIP bonus reward to user");
    if (screen != nullptr) {
        screen->GiveVipBonusReward();
    }
    OnVipGone();
}

void BonusVip::OnVipGone() {
    if (vipVehicleScript != nullptr) {
        vipVehicleScript->HideVipBonusVehicle();
    }
    const double now = world().time().time;
    lastShownTime = static_cast<float>(now);
    flagDelay = true;
    engine::EngineLog().Info("VIP gone calling to appear again after " +
                             std::to_string(Preferences::Instance().Bonus_vip_frequency()) + "Current time.time " +
                             Seconds(now));
}

} // namespace VorlanSdk::Scripts
