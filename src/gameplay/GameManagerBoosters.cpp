// Timed boosters, the tap speed-up and the three short rewards.
#include "buildings/BuildingManagerScript.h"
#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/Timer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameScreen.h"
#include "workers/EmployeeSpawner.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Managers {

namespace {
// The store holds a count, then for each position a timer name and a factor. The factor's key is
// built from the position and the name together: a timer BoosterTimer3 at position 0 has its name
// under ActiveBoosterName0 and its factor under ActiveBoosterFactor0BoosterTimer3. The name
// therefore has to be known before the factor can be read or deleted.
constexpr auto totalActiveBoosterCount = KeyRegistry::Int("TotalActiveBoosterCount");
constexpr auto activeBoosterName = KeyRegistry::Text("ActiveBoosterName", KeyMatch::Prefix);
constexpr auto activeBoosterFactor = KeyRegistry::Float("ActiveBoosterFactor", KeyMatch::Prefix);
// More entries than any shop sells at once: a damaged count cannot make us loop for long.
constexpr int maxSavedBoosters = 1000;
constexpr std::string_view timerPrefix = "BoosterTimer";

// The number in a timer's name, or -1 when it does not carry one.
int NumberOf(std::string_view name) {
    if (!name.starts_with(timerPrefix)) {
        return -1;
    }
    name.remove_prefix(timerPrefix.size());
    int n = -1;
    // The whole rest of the name must be digits for the number to count: "BoosterTimer12" gives
    // 12, while "BoosterTimer", "BoosterTimer3x" and a number too large for int give -1.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : -1;
}
} // namespace

// Clones the boostTimer template when the scene has one, otherwise builds a bare timer object. The
// new entry goes to the end of _boostTimers, so callers run SortBoostTimers once the timer's
// length is known.
Helpers::Timer* GameManager::NewBoosterTimer(const std::string& name) {
    engine::GameObject* object = nullptr;
    if (boostTimer != nullptr) {
        object = &world().Instantiate(boostTimer->gameObject(), &gameObject());
    } else {
        object = &world().CreateObject(name, &gameObject());
        object->AddComponent<Helpers::Timer>();
    }
    // The object's name is also its identity in the save: SaveBoosterData writes it and
    // ActiveSavedBoostersOnStart passes it back in here.
    object->SetName(name);
    auto* timer = object->GetComponent<Helpers::Timer>();
    timer->SetOwner(this);
    _boostTimers.emplace_back(timer);
    return timer;
}

void GameManager::SortBoostTimers() {
    // Dead entries go first because the comparison below dereferences both of its timers.
    std::erase_if(_boostTimers, [](const engine::WeakRef<Helpers::Timer>& t) { return !t.Alive(); });
    // Sorted by full length, not by time left: a 600 s timer with 10 s to go still stands behind a
    // fresh 300 s one. GetBoosterTimer and UpdateSameBooster rely on the longest being last.
    std::stable_sort(_boostTimers.begin(), _boostTimers.end(),
                     [](const auto& a, const auto& b) { return a->maxTimeInSec < b->maxTimeInSec; });
}

void GameManager::SetBoostFactors(float booster, float time) {
    boostFactor = booster;
    Helpers::Timer* timer = NewBoosterTimer(std::string(timerPrefix) + std::to_string(_boosterNumber));
    // A time of 0 keeps the length the timer already has and starts it with the same flag the
    // restore at start uses.
    if (time != 0.0f) {
        timer->maxTimeInSec = time;
    }
    // The timer gets this booster's factor alone, since boostFactor was set to it above.
    // UpdateDifferentBoosters puts the sum in boostFactor only after this call.
    timer->StartBooster(time == 0.0f, boostFactor);
    UpdateBoosterData();
    ++_boosterNumber;
    SortBoostTimers();
}

// Replaces the running boosters by one that also carries the unused time of the last entry: 120 s
// left plus a new 300 s starts a single timer of 420 s.
void GameManager::UpdateSameBooster(float booster, float time) {
    int rest = 0;
    // Read before the loop below resets and destroys the timers.
    if (!_boostTimers.empty() && _boostTimers.back().Alive()) {
        rest = _boostTimers.back()->remainingTime;
    }
    for (auto& timer : _boostTimers) {
        if (timer.Alive()) {
            timer->ResetBooster();
            timer->DestroyThisObject();
        }
    }
    _boostTimers.clear();
    // With the list empty the numbering can start again, so the new timer is BoosterTimer0.
    _boosterNumber = 0;
    SetBoostFactors(booster, static_cast<float>(rest) + time);
}

void GameManager::UpdateDifferentBoosters(float booster, float time) {
    // Factors of different boosters add up. With 2 running and 3 bought, the new timer carries 3
    // and boostFactor ends at 5; when that timer ends, RemoveBooster(3) brings it back to 2.
    const float old = boostFactor;
    SetBoostFactors(booster, time);
    boostFactor = old + booster;
    UpdateBoosterData();
}

void GameManager::RemoveBooster(float boosterToAdd) {
    // The timer that ran out is the one that says so; a shorter full length does not
    // always end first (a long booster bought early can end before a short one
    // bought late), so the shortest entry is only the fallback.
    auto expired = std::find_if(_boostTimers.begin(), _boostTimers.end(),
                                [](const auto& t) { return t.Alive() && t->CanClaim(); });
    if (expired == _boostTimers.end() && !_boostTimers.empty()) {
        expired = _boostTimers.begin();
    }
    if (expired != _boostTimers.end()) {
        _boostTimers.erase(expired);
    }
    // With the last entry gone there is nothing to subtract from; HideBooster sets the factor to 1
    // and clears the saved entries.
    if (_boostTimers.empty()) {
        HideBooster();
        return;
    }
    boostFactor -= boosterToAdd;
    // A factor of 0 or less would stop the crew or turn its speed negative, so it falls back to
    // the neutral 1.
    if (boostFactor <= 0.0f) {
        boostFactor = 1.0f;
        HideBooster();
    }
    UpdateBoosterData();
}

void GameManager::HideBooster() {
    IsBoostEnable = false;
    _boosterNumber = 0;
    // Boosting is over: no saved entry may bring a booster back or count one.
    engine::PreferenceStore& store = DataManager::Store();
    const int saved = store.GetInt(totalActiveBoosterCount.key, 0);
    for (int i = 0; i < saved && i < maxSavedBoosters; ++i) {
        const std::string nameKey = std::string(activeBoosterName.key) + std::to_string(i);
        // The name is part of the factor's key, so the factor is deleted while the name can still
        // be read.
        store.DeleteKey(std::string(activeBoosterFactor.key) + std::to_string(i) + store.GetString(nameKey, ""));
        store.DeleteKey(nameKey);
    }
    store.DeleteKey(totalActiveBoosterCount.key);
    boostFactor = 1.0f;
    // _tempBoosterFactor stays in the product, so a running speed reward outlives the end of the
    // timed boosters.
    CurrentSpeed = employeeSpeed * _tempBoosterFactor;
    if (screen != nullptr) {
        screen->HideBooster();
    }
}

void GameManager::UpdateBoosterData() {
    // Walking speed is the product of the bought speed, the timed boosters and the speed reward:
    // 2.0 with a booster of 3 during the reward gives 2.0 * 3 * 2 = 12.
    CurrentSpeed = employeeSpeed * boostFactor * _tempBoosterFactor;
    if (IsBoostEnable) {
        if (screen != nullptr) {
            screen->ShowBooster();
        }
    }
}

void GameManager::SetBooster(float bf) {
    // While timed boosters run, boostFactor holds their sum, and overwriting it would break the
    // subtraction in RemoveBooster.
    if (IsBoostEnable) {
        return;
    }
    boostFactor = bf;
    CurrentSpeed = employeeSpeed * bf * _tempBoosterFactor;
}

std::string GameManager::GetBoosterTimer() const {
    for (auto it = _boostTimers.rbegin(); it != _boostTimers.rend(); ++it) {
        if (it->Alive()) {
            return (*it)->GetRemainingTime();
        }
    }
    return "";
}

void GameManager::SaveBoosterData() {
    if (_boostTimers.empty()) {
        return;
    }
    engine::PreferenceStore& store = DataManager::Store();
    // Only timers that still run are written, under their own names, so that each
    // comes back with its own factor and resumes from its own stored moment.
    int saved = 0;
    for (const auto& timer : _boostTimers) {
        if (!timer.Alive() || timer->CanClaim()) {
            continue;
        }
        const std::string& name = timer->gameObject().Name();
        // Positions count the written timers, not the list entries, so they stay without gaps: of
        // three timers with the middle one expired, the others go to 0 and 1.
        const std::string position = std::to_string(saved);
        store.SetString(std::string(activeBoosterName.key) + position, name);
        store.SetFloat(std::string(activeBoosterFactor.key) + position + name, timer->BoosterToAdd);
        // Its moment and length go in the same transaction as the entry naming it.
        timer->SaveBoosterTime();
        ++saved;
    }
    // Restoring reads positions below this count, so it has to match the number of entries written
    // above.
    store.SetInt(totalActiveBoosterCount.key, saved);
}

void GameManager::ActiveSavedBoostersOnStart() {
    _boosterNumber = 0;
    const engine::PreferenceStore& store = DataManager::Store();
    const int n = store.GetInt(totalActiveBoosterCount.key, 0);
    if (n < 1) {
        return;
    }
    int nextNumber = 0;
    for (int i = 0; i < n; ++i) {
        const std::string position = std::to_string(i);
        std::string name = store.GetString(std::string(activeBoosterName.key) + position, "");
        // An entry without a name gets the next free number, and its factor is then looked up
        // under that name.
        if (name.empty()) {
            name = std::string(timerPrefix) + std::to_string(nextNumber);
        }
        const float factor = store.GetFloat(std::string(activeBoosterFactor.key) + position + name, 1.0f);
        if (n == 1) {
            boostFactor = factor;
        } else {
            // A factor of 1 means no booster yet, so the first one replaces it and later ones add
            // to it: 2 and 3 give 5, not 6.
            boostFactor = boostFactor == 1.0f ? factor : boostFactor + factor;
        }
        Helpers::Timer* timer = NewBoosterTimer(name);
        timer->StartBooster(true, factor);
        UpdateBoosterData();
        // Keeps nextNumber above the numbers seen so far: after BoosterTimer0 and BoosterTimer4 it
        // is 5. A name without a number yields -1 + 1 = 0 and changes nothing.
        nextNumber = std::max(nextNumber, NumberOf(name) + 1);
        ++_boosterNumber;
    }
    // New timers must not take the name, and so the stored moment, of a restored one.
    _boosterNumber = std::max(_boosterNumber, nextNumber);
    SortBoostTimers();
}

void GameManager::GiveSpeedBoosterReward() {
    StartCoroutine(SpeedRewardRoutine());
}

engine::Routine GameManager::SpeedRewardRoutine() {
    // Kept in a member so that a booster starting or ending during the reward still computes its
    // speed with the doubling.
    _tempBoosterFactor = 2.0f;
    CurrentSpeed = employeeSpeed * boostFactor * 2.0f;
    _tempBooster = true;
    co_await engine::WaitForSeconds{30.0f};
    _tempBooster = false;
    _tempBoosterFactor = 1.0f;
    // boostFactor is read again after the wait, so boosters that changed in those 30 seconds
    // count.
    CurrentSpeed = employeeSpeed * boostFactor;
}

void GameManager::GiveGoldenBrickReward() {
    StartCoroutine(GoldenBrickRoutine());
}

engine::Routine GameManager::GoldenBrickRoutine() {
    _useGoldenBrick = true;
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->UseGoldenBrick();
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->UpdateToGoldenBrick();
        manager->ShowGoldenEffect();
    }
    co_await engine::WaitForSeconds{30.0f};
    // The instances are looked up again after the wait, because the objects found before it may be
    // gone by now.
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->HideGoldenEffect();
    }
    _useGoldenBrick = false;
    if (auto* spawner = EmployeeSpawner::Instance) {
        spawner->UpdateEmployeeBricks();
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        // Puts the regular material back group by group, one UpdateBrick call for each entry in
        // bricks.
        for (std::size_t g = 0; g < bricks.size(); ++g) {
            manager->UpdateBrick(tempBrickMaterial, static_cast<int>(g));
        }
    }
}

void GameManager::GiveSuperWorkerBoosterReward() {
    StartCoroutine(SuperWorkerRoutine());
}

engine::Routine GameManager::SuperWorkerRoutine() {
    if (screen != nullptr) {
        screen->ShowSuperEmployee();
    }
    // The flag stays up for the length of the wait, and the HUD is shown before it and hidden
    // after it.
    _isSuperEmployeeEnable = true;
    co_await engine::WaitForSeconds{15.0f};
    _isSuperEmployeeEnable = false;
    if (screen != nullptr) {
        screen->HideSuperEmployee();
    }
}

} // namespace Managers
