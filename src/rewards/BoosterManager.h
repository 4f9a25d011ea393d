#pragma once

#include "economy/Money.h"
#include "engine/Behaviour.h"
#include "engine/WeakRef.h"
#include "workers/SuperEmployeeFactory.h"
#include "workers/SuperEmployeePath.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Managers {

// The booster shop (speed boosters bought with gems), the time warps (an immediate
// payout of some minutes of earnings, bought with gems or won on the wheel) and the
// super workers of the building. The option lists are parallel: booster option i is
// (boosterGemsRequired[i], boosterTime[i] minutes, boosterFactor[i], boosterIcon[i]),
// time-warp option i is (timeWarpGemsRequired[i], jumpTime[i] minutes).
class BoosterManager : public engine::Behaviour, public Helpers::SuperEmployeeFactory {
public:
    static BoosterManager* Instance;
    BoosterManager();
    ~BoosterManager() override;

    std::vector<int> timeWarpGemsRequired;
    std::vector<int> jumpTime;
    engine::Text* timeTextAmount = nullptr;
    engine::GameObject* timeRewardPanel = nullptr;
    engine::Text* timeWarp30 = nullptr;
    engine::Text* timeWarp60 = nullptr;
    engine::Text* timeWarp120 = nullptr;
    std::vector<int> boosterGemsRequired;
    std::vector<int> boosterTime;
    std::vector<int> boosterFactor;
    // The option's picture; the confirmation panel shows a copy of it.
    std::vector<engine::Image*> boosterIcon;
    engine::GameObject* boosterPanel = nullptr;
    engine::Image* iconImage = nullptr;
    // The super worker's template.
    engine::GameObject* superEmployee = nullptr;
    int superWorkerBrickParticleCount = 70;

    // One super worker made for this building, with the points it works between.
    struct SuperEmployee {
        engine::WeakRef<engine::GameObject> object;
        Helpers::SuperEmployeePath path;
        int index = 0;
        int groupIndex = 0;
    };
    std::vector<SuperEmployee> _superEmployeesList;

    // Analytics reports of a bought booster (factor as text, minutes) and of a bought
    // time warp (hours with one decimal, as text); wired by the analytics reporter.
    std::function<void(const std::string& boostValue, int timeMinutes)> reportBoosterBought;
    std::function<void(const std::string& hours)> reportTimeWarpBought;

    void OnBoosterButtonClick(int index);
    // A free 2x booster for a minute (the free-booster video).
    void GetFreeBooster();
    void On_Time_Warp_ButtonClick(int index);
    void OnTimeWarpCollectButtonClick();
    // Opens the collect panel for a fixed amount, or for the payout of `time` minutes.
    void ShowTimePanel(bool isFree, const Money& money);
    void ShowTimePanel(bool isFree, float time);
    void ShowBoosterPanel(int index);
    void HideBoosterPanel();
    // The three warp labels: "$" and what a 30, 60 and 120 minute warp pays now.
    void RefreshTimeWarpLabels();

    void SpawnSuperEmployee(int superEmployeesToSpawn, const std::vector<Helpers::SuperEmployeePath>& paths,
                            int groupIndex) override;
    void ShowSuperEmployee();
    void HideSuperEmployee();

    bool IsFreeTimeWarpBonus() const { return _isFreeTimeWarpBonus; }
    const Money& TimeWarpAmount() const { return _tmpMoney; }
    int TimeWarpIndex() const { return _timeWarpIndex; }

    void OnEnable() override;

private:
    void AddToCurrentBooster(int index);
    static std::string PayoutText(float minutes);
    static std::string NotEnoughDiamonds(int price);

    int _timeWarpIndex = 0;
    bool _isFreeTimeWarpBonus = false;
    Money _tmpMoney;
};

} // namespace Managers
