/*
 * Runs a countdown that carries on across restarts by keeping its start moment, full length and
 * time left in the preference store. Enabling the timer or regaining focus reads them back, Update
 * takes each frame's time off, and SaveTime writes them on disable, focus loss and quit. When the
 * time runs out, Update stops the doubler, deletes the stored start and clears the booster's state
 * in Preferences.
 */
#include "rewards/EarningBoosterTimer.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/Preferences.h"
#include "economy/Timer.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "rewards/PermanentEarningBonus.h"

#include <algorithm>

namespace Helpers {

namespace {
constexpr auto boosterRewardTime = KeyRegistry::Text(EarningBoosterTimer::BoosterRewardTime);
constexpr auto maxEarningBoosterTime = KeyRegistry::Float(EarningBoosterTimer::MaxEarningBoosterTime);
constexpr auto boosterRewardLeft = KeyRegistry::Text("_boosterRewardLeft");
} // namespace

// The time left in timer does not change here; ResetBooster is what starts a countdown of the new
// length.
void EarningBoosterTimer::SetMaxTimeInSec(float seconds) {
    maxTimeInSec = seconds;
    DataManager::Store().SetFloat(maxEarningBoosterTime.key, seconds);
}

EarningBoosterTimer::Ticks EarningBoosterTimer::FullLength() const {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(maxTimeInSec));
}

void EarningBoosterTimer::OnEnable() {
    InitializeTimer();
}

void EarningBoosterTimer::InitializeTimer() {
    const engine::PreferenceStore& store = DataManager::Store();
    const std::string text = store.GetString(boosterRewardTime.key, boosterRewardTime.def);
    // The stored length must be in place before FullLength is used below, because the stored start
    // was worked out from it. With 600 s in full and 200 s left, the start lies 400 s back; read
    // against 300 s, the countdown would already be over.
    if (store.HasKey(maxEarningBoosterTime.key)) {
        maxTimeInSec = store.GetFloat(maxEarningBoosterTime.key, maxEarningBoosterTime.def);
    }
    if (text.empty()) {
        timer = FullLength();
    } else {
        std::string error;
        const auto start = RoundTripTime::Parse(text, error);
        if (!start) {
            // The countdown keeps what it had, as a booster timer does.
            engine::CrashLog().Error("Exception Occur at EarningBoosterTimer InitializeTimer " + error);
            Refresh();
            return;
        }
        lastRewardTime = *start;
        timer = RoundTripTime::CountdownLeft(world().clock(), lastRewardTime, FullLength(),
                                             store.GetString(boosterRewardLeft.key, boosterRewardLeft.def));
    }
    Refresh();
}

void EarningBoosterTimer::Update() {
    if (_canClaim) {
        return;
    }
    timer -= std::chrono::round<Ticks>(std::chrono::duration<double>(world().time().deltaTime));
    if (timer <= Ticks{0}) {
        _canClaim = true;
        if (auto* bonus = PermanentEarningBonus::Instance) {
            bonus->StopDoubler();
        }
        // Coming after StopDoubler, the reset also deletes a start moment saved during that call.
        // It refills timer, so Refresh below shows the full length and not zero.
        ResetBooster();
        Preferences::Instance().SetBooster_permanent_state(0);
    }
    Refresh();
}

void EarningBoosterTimer::Refresh() {
    remainingTime = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(timer).count());
    if (timerText != nullptr) {
        timerText->text = Timer::GetRemainingTime(remainingTime);
    }
}

// The stored length is kept, so a countdown after a restart still has the same period.
void EarningBoosterTimer::ResetBooster() {
    DataManager::Store().DeleteKey(boosterRewardTime.key);
    DataManager::Store().DeleteKey(boosterRewardLeft.key);
    _canClaim = false;
    timer = FullLength();
}

void EarningBoosterTimer::SaveTime() {
    engine::PreferenceStore& store = DataManager::Store();
    const auto start = RoundTripTime::CountdownStart(world().clock(), timer, FullLength());
    store.SetString(boosterRewardTime.key, RoundTripTime::Format(start));
    store.SetFloat(maxEarningBoosterTime.key, maxTimeInSec);
    store.SetString(boosterRewardLeft.key, RoundTripTime::CountdownCheckpoint(timer));
}

void EarningBoosterTimer::OnDisable() {
    SaveTime();
}

// The app may be closed or killed right after these two, before anything else flushes.
void EarningBoosterTimer::OnApplicationQuit() {
    SaveTime();
    DataManager::Store().Flush();
}

void EarningBoosterTimer::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveTime();
        DataManager::Store().Flush();
        return;
    }
    // A disabled timer reads nothing here; OnEnable does so once it is switched on.
    if (Enabled()) {
        InitializeTimer();
    }
}

} // namespace Helpers
