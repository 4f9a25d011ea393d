#include "rewards/OfflineBonusManager.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/SerialisedMoment.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BuildingOfflineCurrencyScript.h"

#include <algorithm>
#include <chrono>

namespace Managers {

OfflineBonusManager* OfflineBonusManager::Instance = nullptr;

namespace {
constexpr auto sysString = KeyRegistry::Text("sysString");
constexpr auto offlineMaxHours = KeyRegistry::Int("offline_max_hours");
// Ten years: more than any absence, and far from what the amounts can hold.
constexpr int maxCapHours = 24 * 365 * 10;
} // namespace

OfflineBonusManager::OfflineBonusManager() = default;

OfflineBonusManager::~OfflineBonusManager() {
    if (GameManager* gm = GameManager::Instance) {
        gm->RemovePlayStateWriter(*this);
    }
    engine::ReleaseInstance(*this, Instance);
}

void OfflineBonusManager::Awake() {
    engine::ClaimPersistentInstance(*this, Instance);
}

// A launch is a return: measured against the moment the last launch left.
void OfflineBonusManager::Start() {
    GetOfflineTime();
}

void OfflineBonusManager::Update() {
    _lastSeen = RoundTripTime::Now(world().clock());
    _away = false;
    // Each game scene has its own game manager: its saves write our moment too.
    if (GameManager* gm = GameManager::Instance; gm != nullptr && gm != _writerOf.Get()) {
        gm->AddPlayStateWriter(*this);
        _writerOf = gm;
    }
    AttachToBuilding();
}

std::optional<double> OfflineBonusManager::TakeAwayBound() {
    const std::optional<double> bound = _pendingAway;
    _pendingAway = 0.0;
    return bound;
}

// The landmark under construction carries the balance; a landmark loaded later (the next
// one after a completion comes with a new scene) gets its own.
void OfflineBonusManager::AttachToBuilding() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr || !gm->flagDownloaded || gm->_building == nullptr) {
        return;
    }
    if (gm->_building->GetComponent<BuildingOfflineCurrencyScript>() == nullptr) {
        gm->_building->AddComponent<BuildingOfflineCurrencyScript>();
    }
}

BuildingOfflineCurrencyScript* OfflineBonusManager::CurrentBuilding() const {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr || gm->_building == nullptr) {
        return nullptr;
    }
    return gm->_building->GetComponent<BuildingOfflineCurrencyScript>();
}

void OfflineBonusManager::OnDisable() {
    Save_data();
}

void OfflineBonusManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        _away = true;
        Save_data();
    } else if (_away) {
        GetOfflineTime();
    }
}

// A paused game does not run (a phone in the background, a minimised window): the time
// until it resumes is time away, as a loss of focus is on a phone.
void OfflineBonusManager::OnApplicationPause(bool paused) {
    if (paused) {
        _away = true;
        Save_data();
    } else if (_away) {
        GetOfflineTime();
    }
}

void OfflineBonusManager::OnApplicationQuit() {
    Save_data();
}

void OfflineBonusManager::Save_data() {
    WriteWithPlayState();
    DataManager::Store().Flush();
}

void OfflineBonusManager::WriteWithPlayState() {
    DataManager::Store().SetString(sysString.key, SerialisedMoment::FormatDigits(RoundTripTime::Now(world().clock())).View());
}

void OfflineBonusManager::GetOfflineTime() {
    if (_isRewardedVideoPlay) {
        return;
    }
    _away = false;
    _currentDate = RoundTripTime::Now(world().clock());
    std::optional<Moment> old = _lastSeen;
    const bool inLaunch = old.has_value();
    if (!old) {
        const std::string stored = DataManager::Store().GetString(sysString.key, sysString.def);
        old = SerialisedMoment::Parse(stored);
        if (!old) {
            if (!stored.empty()) {
                engine::EngineLog().Warning("Offline: the stored moment is not a moment; nothing measured");
            }
            return; // a first launch, or a save from before the offline earnings
        }
    }
    _oldDate = *old;
    const double seconds = std::chrono::duration<double>(_currentDate - _oldDate).count();
    if (seconds < 0.0) {
        // No negative time away: nothing is paid, and the moment starts again from now.
        engine::EngineLog().Info("Offline: the clock is behind the stored moment by " +
                                 std::to_string(static_cast<long long>(-seconds)) +
                                 " s; nothing paid, the moment reset");
        OfflineTime = 0.0;
        _pendingAway = 0.0;
        Save_data();
        return;
    }
    OfflineTime = seconds;
    // A landmark still loading counts this return together with the launch's.
    _pendingAway = _pendingAway.value_or(0.0) + seconds;
    _lastSeen = _currentDate;
    engine::EngineLog().Info("Offline time: " + std::to_string(seconds) + " s");
    // Within a launch the landmark's balance grows now: a pause soon after saves its moment.
    if (BuildingOfflineCurrencyScript* building = CurrentBuilding(); inLaunch && building && building->Accrued()) {
        building->Accrue(TakeAwayBound());
    }
    if (seconds > minimumAwaySeconds) {
        CancelInvoke("GetOfflineReward");
        Invoke("GetOfflineReward", rewardDelaySeconds, [this] { GetOfflineReward(); });
    }
}

void OfflineBonusManager::GetOfflineReward() {
    if (_rewardRoutine != 0) {
        return; // already waiting for its moment
    }
    _rewardRoutine = StartCoroutine(RewardStep());
}

engine::Routine OfflineBonusManager::RewardStep() {
    for (;;) {
        const GameManager* gm = GameManager::Instance;
        const BuildingOfflineCurrencyScript* building = CurrentBuilding();
        if (gm != nullptr && gm->StartSequenceDone() && building != nullptr && building->Accrued()) {
            if (gm->IsBuildingCompleted() || Offer().Empty()) {
                break; // nothing to offer now; the balance waits for the next return
            }
            if (showPanel && showPanel(Offer(), CapHours())) {
                break;
            }
        }
        co_await engine::NextFrame{};
    }
    _rewardRoutine = 0;
}

void OfflineBonusManager::ShowPanel() {
    if (showPanel) {
        showPanel(Offer(), CapHours());
    }
}

void OfflineBonusManager::IsRewardedVideoShow() {
    _isRewardedVideoPlay = true;
    CancelInvoke("ResetReward");
    Invoke("ResetReward", rewardedVideoGraceSeconds, [this] { ResetReward(); }, true);
}

void OfflineBonusManager::ResetReward() {
    _isRewardedVideoPlay = false;
}

int OfflineBonusManager::CapHours() {
    return std::clamp(DataManager::Store().GetInt(offlineMaxHours.key, offlineMaxHours.def), 0, maxCapHours);
}

OfflinePayout OfflineBonusManager::Offer() const {
    const BuildingOfflineCurrencyScript* building = CurrentBuilding();
    if (building == nullptr || !building->Accrued()) {
        return {};
    }
    return building->Payable(static_cast<double>(CapHours()) * 3600.0);
}

void OfflineBonusManager::Collect(int factor) {
    GameManager* gm = GameManager::Instance;
    BuildingOfflineCurrencyScript* building = CurrentBuilding();
    const OfflinePayout offer = Offer();
    if (gm == nullptr || building == nullptr || offer.Empty()) {
        if (hidePanel) {
            hidePanel(false);
        }
        return;
    }
    const Money money = Money::Multiply(offer.money, static_cast<double>(factor));
    const int gems = offer.gems * factor;
    gm->UpdateMoney(money);
    gm->UpdateDiamonds(gems);
    // What was over the cap goes too: kept, it would be paid at the next return.
    building->ClearBalance();
    _paid = Money::Add(_paid, money);
    engine::EngineLog().Info("Offline payout: " + money.ToString() + " and " + std::to_string(gems) +
                             " gems for " + std::to_string(static_cast<long long>(offer.seconds)) + " s away" +
                             (factor > 1 ? " (x" + std::to_string(factor) + ")" : std::string()));
    // The payout and the cleared balance reach the disk in one transaction.
    if (gm->SaveData() && GameManager::afterSave) {
        GameManager::afterSave("offline");
    }
    if (hidePanel) {
        hidePanel(gems > 0);
    }
}

} // namespace Managers
