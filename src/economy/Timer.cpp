/*
 * Counts a booster down by frame time and carries it over absences through three stored keys.
 * StartBooster has to come first, as it completes the key names and lets InitializeTimer choose
 * between the full length and the saved state. Update then runs the time down to zero, tells the
 * owner, removes the keys and retires the object. Disabling, destruction, loss of focus and
 * quitting all lead to SaveBoosterTime, which `_started` and `_expired` hold back when there is
 * nothing to keep.
 */
#include "economy/Timer.h"

#include "economy/BoosterOwner.h"
#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"

#include <algorithm>

namespace Helpers {

namespace {
constexpr auto timedRewardsTime = KeyRegistry::Text("TimedRewardsTime", KeyMatch::Prefix);
constexpr auto maxBoosterTimePref = KeyRegistry::Float("MaxBoosterTimePref", KeyMatch::Prefix);
constexpr auto timedRewardsLeft = KeyRegistry::Text("TimedRewardsLeft", KeyMatch::Prefix);
} // namespace

Timer::Timer()
    : _timedRewardsTime(timedRewardsTime.key), _maxBoosterTimePref(maxBoosterTimePref.key),
      _timedRewardsLeft(timedRewardsLeft.key) {}

void Timer::StartBooster(bool canCheckSavedTime, float booster) {
    BoosterToAdd = booster;
    _canCheckSavedTime = canCheckSavedTime;
    gameObject().SetActive(true);
    if (_owner != nullptr) {
        _owner->SetIsBoostEnable(true);
    }
    // The names are appended to what the constructor put there, so a second start of the same
    // timer would append them twice and miss the saved keys.
    _timedRewardsTime += gameObject().Name();
    _maxBoosterTimePref += gameObject().Name();
    _timedRewardsLeft += gameObject().Name();
    _started = true;
    InitializeTimer();
}

Timer::Ticks Timer::FullLength() const {
    return std::chrono::round<Ticks>(std::chrono::duration<double>(maxTimeInSec));
}

void Timer::InitializeTimer() {
    if (!_canCheckSavedTime) {
        timer = FullLength();
        RefreshRemainingTime();
        return;
    }
    const engine::PreferenceStore& store = DataManager::Store();
    const std::string text = store.GetString(_timedRewardsTime, timedRewardsTime.def);
    // The saved length has to be in place before FullLength is used below, both as the starting
    // time and as the bound on the time left.
    if (store.HasKey(_maxBoosterTimePref)) {
        maxTimeInSec = store.GetFloat(_maxBoosterTimePref, maxBoosterTimePref.def);
    }
    if (text.empty()) {
        timer = FullLength();
    } else {
        std::string error;
        const auto start = RoundTripTime::Parse(text, error);
        if (!start) {
            // An unreadable start leaves `timer` and `remainingTime` as they were.
            engine::CrashLog().Error("Exception Occur at InitializeTimer line 100 " + error);
            return;
        }
        lastRewardTime = *start;
        timer = RoundTripTime::CountdownLeft(world().clock(), lastRewardTime, FullLength(),
                                             store.GetString(_timedRewardsLeft, timedRewardsLeft.def));
    }
    RefreshRemainingTime();
}

void Timer::RefreshRemainingTime() {
    remainingTime = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(timer).count());
}

void Timer::Update() {
    if (!_started || _canClaim) {
        return;
    }
    timer -= std::chrono::round<Ticks>(std::chrono::duration<double>(world().time().deltaTime));
    if (timer <= Ticks{0}) {
        _canClaim = true;
        if (_owner != nullptr) {
            _owner->RemoveBooster(BoosterToAdd);
        }
        // This clears `_canClaim` again, so it is `_started`, cleared by DestroyThisObject, that
        // stops further updates.
        ResetBooster();
        // Run out: its keys go, and nothing writes them again as the object goes.
        _expired = true;
        engine::PreferenceStore& store = DataManager::Store();
        // ResetBooster has removed only the start moment; the other two keys go here.
        store.DeleteKey(_maxBoosterTimePref);
        store.DeleteKey(_timedRewardsLeft);
        DestroyThisObject();
    }
    RefreshRemainingTime();
}

void Timer::SaveBoosterTime() {
    if (!_started || _expired) {
        return; // never started: its keys carry no name yet; run out: its keys are gone
    }
    engine::PreferenceStore& store = DataManager::Store();
    // With a full length of 300 s and 120 s left, the start written lies 180 s before now.
    store.SetString(_timedRewardsTime, RoundTripTime::Format(RoundTripTime::CountdownStart(
                                           world().clock(), timer, FullLength())));
    store.SetFloat(_maxBoosterTimePref, maxTimeInSec);
    store.SetString(_timedRewardsLeft, RoundTripTime::CountdownCheckpoint(timer));
}

void Timer::ResetBooster() {
    DataManager::Store().DeleteKey(_timedRewardsTime);
    _canClaim = false;
    timer = FullLength();
}

void Timer::DestroyThisObject() {
    // Cleared before the object is destroyed, so that the saves in OnDisable and OnDestroy write
    // nothing.
    _started = false;
    world().Destroy(gameObject());
}

void Timer::OnDisable() {
    SaveBoosterTime();
}

void Timer::OnDestroy() {
    SaveBoosterTime();
}

// The app may be closed or killed right after these two, before anything else flushes.
void Timer::OnApplicationQuit() {
    SaveBoosterTime();
    DataManager::Store().Flush();
}

void Timer::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveBoosterTime();
        DataManager::Store().Flush();
        return;
    }
    if (Enabled()) {
        // Whatever StartBooster was told, a return to the app counts from the saved moment, which
        // takes in the time spent away.
        _canCheckSavedTime = true;
        InitializeTimer();
    }
}

std::string Timer::GetRemainingTime() const {
    return GetRemainingTime(remainingTime);
}

std::string Timer::GetRemainingTime(int remainingTime) {
    // A negative time is shown as "00:00s".
    const int left = std::max(remainingTime, 0);
    const int m = left / 60;
    const int s = left % 60;
    if (s <= 9) {
        return (left < 600 ? "0" : "") + std::to_string(m) + ":0" + std::to_string(s) + "s";
    }
    return std::to_string(m) + ":" + std::to_string(s) + "s";
}

} // namespace Helpers
