#pragma once

#include "economy/Money.h"
#include "engine/Behaviour.h"
#include "rewards/BonusScreen.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
namespace Managers {
class GameManager;
}
namespace Other {
class Bonus;
}
class BonusScript;

namespace UiScripts {

class GamePlayGui;

// The game screen's side of the bonus pick-ups: the flying bonus's schedule, the taps
// that lead to the HUD's in-game bonus panel (whose schedule drops the falling crates),
// the three timed-bonus panels and the VIP panel, all through the HUD's single pop-up slot.
class BonusPanels : public engine::Behaviour, public Other::BonusScreen {
public:
    static BonusPanels* Instance;

    // The flying bonus: first after this long, then every flyingEvery seconds, while the
    // falling bonus is switched on (it shares its switch and its panel).
    static constexpr float firstFlyingBonus = 75.0f;
    static constexpr float flyingEvery = 120.0f;
    // The VIP amount: the cheapest upgrade price times this, times a whole factor.
    static constexpr double vipShare = 0.8;

    GamePlayGui* gui = nullptr;

    std::vector<Other::Bonus*> inGameBonusObjects;
    BonusScript* flyingBonus = nullptr;
    // The holder of the flight's points: each flight it is put over the drop point and
    // turned so that the balloon crosses the screen from side to side.
    engine::Transform* flyingPath = nullptr;
    float flyingHeight = 1.0f;

    engine::GameObject* speedBoosterButton = nullptr;
    engine::GameObject* goldenBrickButton = nullptr;
    engine::GameObject* superEmployeeButton = nullptr;
    engine::GameObject* speedBoosterPanel = nullptr;
    engine::GameObject* goldenBrickPanel = nullptr;
    engine::GameObject* superEmployeePanel = nullptr;

    engine::GameObject* pnVIPBonus = nullptr;
    engine::Text* txtVIPBonus = nullptr;

    BonusPanels() = default;
    BonusPanels(const BonusPanels&) = delete;
    ~BonusPanels() override;

    // The amount of a VIP visit: the cheapest of the three upgrade prices x 0.8 x k.
    static Money VipAmount(const Managers::GameManager& gm, int k);

    // ---- falling and flying bonuses ----
    // The HUD's schedule drops crate `index`; the building's drop point reaches them.
    void ShowBonusObject(int index);
    void ShowFlyingBonus();
    void SetBonusLocation(engine::Transform* target);
    bool ShowBonusPanel() override;

    // ---- timed bonuses ----
    void OnSpeedBoosterButtonClick();
    void OnGoldenBrickButtonClick();
    void OnSuperEmployeeButtonClick();
    void OnHideExtraBoosterButtonClick();
    void GiveSpeedBoosterReward();
    void GiveGoldenBrickReward();
    void GiveSuperEmployeeReward();
    // A timed-bonus button's countdown ran out.
    void OnTimedButtonElapsed(bool stillOut);

    // ---- VIP ----
    bool ShowVipBonusPanel() override;
    void GiveVipBonusReward() override;
    void OnVIPCancel();
    // Opens the VIP panel with the amount it last showed (for a scene control; the
    // vehicle's tap goes through ShowVipBonusPanel).
    void OnVipButtonClick();

    bool IsStackEmpty() const override;

    const Money& VipBonusMoney() const { return _vipBonusMoney; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OpenTimedPanel(engine::GameObject* button, engine::GameObject* panel);
    void AfterTimedReward();

    Money _vipBonusMoney;
    engine::Transform* _bonusLocation = nullptr;
};

} // namespace UiScripts
