/*
 * Sells boosters and time warps for gems, pays out warps, and makes and shows the building's super
 * workers. A booster takes effect on the game manager at once, whereas a warp has two steps:
 * buying or winning it opens the collect panel, and OnTimeWarpCollectButtonClick pays. Between the
 * steps _isFreeTimeWarpBonus tells which source to pay from, _tmpMoney for a free warp or
 * _timeWarpIndex for a bought one. Super workers are made hidden by SpawnSuperEmployee and kept in
 * a list that the show and hide calls walk through.
 */
#include "rewards/BoosterManager.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameScreen.h"
#include "rewards/TimeJumpScript.h"
#include "workers/SuperEmployeeScript.h"

#include <charconv>
#include <cstddef>

namespace Managers {

BoosterManager* BoosterManager::Instance = nullptr;

// Registers under both names already on construction, so that code which knows only the factory
// interface can reach the same object.
BoosterManager::BoosterManager() {
    Instance = this;
    Helpers::SuperEmployeeFactory::Instance = this;
}

// Each pointer is checked on its own, because another object may have taken over one of them in
// the meantime.
BoosterManager::~BoosterManager() {
    if (Instance == this) {
        Instance = nullptr;
    }
    if (Helpers::SuperEmployeeFactory::Instance == this) {
        Helpers::SuperEmployeeFactory::Instance = nullptr;
    }
}

namespace {
bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// Hours of a warp of `minutes`, with one decimal: 30 gives 0.5.
std::string Hours(int minutes) {
    // std::to_chars ignores the locale, so the decimal sign is a point everywhere: 90 minutes give
    // 1.5. Should the conversion fail, the whole hours are used, 90 giving 1.
    char buffer[32];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, minutes / 60.0, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(minutes / 60);
}
} // namespace

std::string BoosterManager::NotEnoughDiamonds(int price) {
    return "Not Enough Diamonds. You Need " + std::to_string(price) + " More Diamonds";
}

// Worth takes seconds, the shop's options are in minutes: 30 becomes 1800.
std::string BoosterManager::PayoutText(float minutes) {
    return "$" + TimeJumpScript::Worth(minutes * 60.0f).ToString();
}

void BoosterManager::OnEnable() {
    RefreshTimeWarpLabels();
}

void BoosterManager::RefreshTimeWarpLabels() {
    engine::Text* labels[] = {timeWarp30, timeWarp60, timeWarp120};
    const float minutes[] = {30.0f, 60.0f, 120.0f};
    for (int i = 0; i < 3; ++i) {
        if (labels[i] != nullptr) {
            labels[i]->text = PayoutText(minutes[i]);
        }
    }
}

// The index must fit all three lists that set the price, length and factor, so that no gems are
// taken for an option that is only half filled in. The picture list is left to ShowBoosterPanel,
// since a missing picture need not stop the sale.
void BoosterManager::OnBoosterButtonClick(int index) {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || !InRange(index, boosterGemsRequired.size()) || !InRange(index, boosterTime.size()) ||
        !InRange(index, boosterFactor.size())) {
        return;
    }
    const int price = boosterGemsRequired[index];
    // With a booster already running the purchase is added to it by AddToCurrentBooster instead of
    // being set afresh.
    if (gm->IsBoostEnable) {
        if (gm->totalDiamonds < price) {
            return;
        }
        gm->DetectDiamonds(price);
        AddToCurrentBooster(index);
        return;
    }
    if (gm->totalDiamonds < price) {
        engine::EngineLog().Info(NotEnoughDiamonds(price));
        return;
    }
    gm->DetectDiamonds(price);
    // The option's length is in minutes, the game manager's in seconds: 5 is passed as 300.
    gm->SetBoostFactors(static_cast<float>(boosterFactor[index]),
                        static_cast<float>(boosterTime[index] * 60));
    ShowBoosterPanel(index);
    if (reportBoosterBought) {
        reportBoosterBought(std::to_string(boosterFactor[index]), boosterTime[index]);
    }
}

// Expects the caller to have checked the game manager and the index and to have taken the gems;
// nothing is checked again here.
void BoosterManager::AddToCurrentBooster(int index) {
    GameManager& gm = *GameManager::Instance;
    const auto factor = static_cast<float>(boosterFactor[index]);
    const auto length = static_cast<float>(boosterTime[index] * 60);
    // The exact comparison of floats works for whole factors: a small int such as 2 converts to
    // the same float each time.
    if (gm.boostFactor == factor) {
        gm.UpdateSameBooster(factor, length);
    } else {
        gm.UpdateDifferentBoosters(factor, length);
    }
    ShowBoosterPanel(index);
}

// Costs no gems and has no option of its own, so the panel borrows the picture of option 0.
void BoosterManager::GetFreeBooster() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    gm->SetBoostFactors(2.0f, 60.0f);
    ShowBoosterPanel(0);
}

// The gems are taken here, but the earnings are not paid until the panel is collected. Both lists
// are checked before the price is read, so a bad index costs nothing.
void BoosterManager::On_Time_Warp_ButtonClick(int index) {
    if (!InRange(index, timeWarpGemsRequired.size()) || !InRange(index, jumpTime.size())) {
        engine::EngineLog().Warning("Index Out Of Range. Time warp current Index " + std::to_string(index) +
                                    " Max Index: " + std::to_string(timeWarpGemsRequired.size()));
        return;
    }
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    const int price = timeWarpGemsRequired[index];
    if (gm->totalDiamonds < price) {
        engine::EngineLog().Info(NotEnoughDiamonds(price));
        return;
    }
    gm->DetectDiamonds(price);
    // The gems go now; what the warp pays is worked out again when it is collected.
    _timeWarpIndex = index;
    // A free amount left from before would otherwise be paid in place of the bought warp.
    _isFreeTimeWarpBonus = false;
    if (timeTextAmount != nullptr) {
        timeTextAmount->text = PayoutText(static_cast<float>(jumpTime[index]));
    }
    if (timeRewardPanel != nullptr) {
        timeRewardPanel->SetActive(true);
    }
    const std::string hours = Hours(jumpTime[index]);
    if (reportTimeWarpBought) {
        reportTimeWarpBought(hours);
    }
    engine::EngineLog().Info(hours);
}

void BoosterManager::OnTimeWarpCollectButtonClick() {
    // The panel being open is what marks a payout as due: a second tap, after the first one closed
    // the panel, ends here. If no panel is set, this check is passed over.
    if (timeRewardPanel != nullptr && !timeRewardPanel->ActiveInHierarchy()) {
        return; // nothing open to collect
    }
    // A free warp pays the very amount that the panel showed, held in _tmpMoney since it was
    // opened.
    if (_isFreeTimeWarpBonus) {
        if (auto* gm = GameManager::Instance) {
            gm->UpdateMoney(_tmpMoney);
            if (gm->screen != nullptr) {
                gm->screen->ShowCoinParticle();
            }
        }
        _isFreeTimeWarpBonus = false;
    } else if (InRange(_timeWarpIndex, jumpTime.size())) {
        // A bought warp hands its minutes to TimeJumpScript, so the sum follows the earnings at
        // the time of collecting and may differ from the text on the panel.
        const int minutes = jumpTime[_timeWarpIndex];
        engine::EngineLog().Info("Time Warp Of " + std::to_string(minutes));
        if (auto* jump = TimeJumpScript::Instance) {
            jump->GetTimeJumpReward(static_cast<float>(minutes));
        }
    }
    if (timeRewardPanel != nullptr) {
        timeRewardPanel->SetActive(false);
    }
}

// The money is kept for collecting only when isFree is true; with false, collecting goes by
// _timeWarpIndex and the amount here is just shown.
void BoosterManager::ShowTimePanel(bool isFree, const Money& money) {
    _tmpMoney = money;
    if (timeTextAmount != nullptr) {
        timeTextAmount->text = "$" + _tmpMoney.ToString();
    }
    _isFreeTimeWarpBonus = isFree;
    if (timeRewardPanel != nullptr) {
        timeRewardPanel->SetActive(true);
    }
}

// The worth is worked out once, on opening, so later changes in earnings don't alter it. A time of
// 2 minutes is valued as 120 seconds.
void BoosterManager::ShowTimePanel(bool isFree, float time) {
    ShowTimePanel(isFree, TimeJumpScript::Worth(time * 60.0f));
}

void BoosterManager::ShowBoosterPanel(int index) {
    // Copies sprite and colour, because the look of an option may lie in its tint as well. Without
    // a picture for the index the panel still opens, with the image it had.
    if (iconImage != nullptr && InRange(index, boosterIcon.size()) && boosterIcon[index] != nullptr) {
        iconImage->sprite = boosterIcon[index]->sprite;
        iconImage->color = boosterIcon[index]->color;
    }
    if (boosterPanel != nullptr) {
        boosterPanel->SetActive(true);
    }
}

void BoosterManager::HideBoosterPanel() {
    if (boosterPanel != nullptr) {
        boosterPanel->SetActive(false);
    }
}

void BoosterManager::SpawnSuperEmployee(int superEmployeesToSpawn,
                                        const std::vector<Helpers::SuperEmployeePath>& paths,
                                        int groupIndex) {
    if (superEmployee == nullptr) {
        engine::CrashLog().Error(
            "Exception occur at SpawnSuperEmployee the super worker template is missing");
        return;
    }
    for (int k = 0; k < superEmployeesToSpawn; ++k) {
        // Worker k needs path k. Asked for three workers with two paths, the loop makes workers 0
        // and 1, logs an error for 2 and stops.
        if (!InRange(k, paths.size())) {
            engine::CrashLog().Error("Exception occur at SpawnSuperEmployee no points for super worker " +
                                     std::to_string(k) + " of group " + std::to_string(groupIndex));
            break;
        }
        engine::GameObject& worker = world().Instantiate(*superEmployee);
        worker.SetName("SuperEmployee" + std::to_string(groupIndex) + "_" + std::to_string(k));
        // The copy stays hidden until ShowSuperEmployee; its points are filled in below before it
        // is shown.
        worker.SetActive(false);
        if (auto* script = worker.GetComponent<Helpers::SuperEmployeeScript>()) {
            script->StartPosition = paths[k].startPosition;
            script->StopPosition = paths[k].stopPosition;
            script->EndPosition = paths[k].endPosition;
            script->SuperEmployeeIndex = k;
            script->SuperEmployeeGroupIndex = groupIndex;
        }
        // The weak reference lets the list outlive the workers: an entry whose object was
        // destroyed stays in it and is skipped by its Alive check.
        _superEmployeesList.push_back({engine::WeakRef<engine::GameObject>(worker), paths[k], k, groupIndex});
        if (auto* gm = GameManager::Instance; gm != nullptr && gm->screen != nullptr) {
            gm->screen->SpawnBrickParticles(superWorkerBrickParticleCount);
        }
    }
}

// Goes through the worker's own script where there is one, so that the script decides how it
// appears; a template without the script is simply switched on.
void BoosterManager::ShowSuperEmployee() {
    for (const SuperEmployee& s : _superEmployeesList) {
        if (!s.object.Alive()) {
            continue;
        }
        if (auto* script = s.object->GetComponent<Helpers::SuperEmployeeScript>()) {
            script->ShowSuperWorker();
        } else {
            s.object->SetActive(true);
        }
    }
}

// The counterpart of ShowSuperEmployee, with the same skipping of destroyed workers and the same
// fallback for one without a script.
void BoosterManager::HideSuperEmployee() {
    for (const SuperEmployee& s : _superEmployeesList) {
        if (!s.object.Alive()) {
            continue;
        }
        if (auto* script = s.object->GetComponent<Helpers::SuperEmployeeScript>()) {
            script->HideSuperWorker();
        } else {
            s.object->SetActive(false);
        }
    }
}

} // namespace Managers
