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

// The game screen's side of the bonus pick-ups: the schedule that drops the falling
// bonuses (and flies the flying one), the in-game bonus panel they open, the three
// timed-bonus panels and the VIP panel, all through the HUD's single pop-up slot.
class BonusPanels : public engine::Behaviour, public Other::BonusScreen {
public:
    static BonusPanels* Instance;

    // The first falling bonus comes this long after the screen starts, then one every
    // Falling_bonus_frequency seconds.
    static constexpr float firstFallingBonus = 40.0f;
    // The flying bonus: first after this long, then every flyingEvery seconds, while the
    // falling bonus is switched on (it shares its switch and its panel).
    static constexpr float firstFlyingBonus = 75.0f;
    static constexpr float flyingEvery = 120.0f;
    // The in-game bonus panel's video pays this many times the amount.
    static constexpr double videoFactor = 5.0;
    // The VIP amount: the cheapest upgrade price times this, times a whole factor.
    static constexpr double vipShare = 0.8;

    GamePlayGui* gui = nullptr;

    std::vector<Other::Bonus*> inGameBonusObjects;
    BonusScript* flyingBonus = nullptr;
    // The holder of the flight's points: each flight it is put over the drop point and
    // turned so that the balloon crosses the screen from side to side.
    engine::Transform* flyingPath = nullptr;
    float flyingHeight = 1.0f;
    engine::GameObject* inGameBonusPanel = nullptr;
    engine::Text* inGameBonusAmountText = nullptr;
    engine::Text* inGameBonus2XAmountText = nullptr;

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
    void ShowBonusObject();
    void ShowFlyingBonus();
    void SetBonusLocation(engine::Transform* target);
    bool ShowBonusPanel() override;
    // Collect the amount, or five times it after a video.
    void OnInGameBonusBackButtonClick();
    void OnInGamex5BonusButtonClick();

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

    int CurrentBonusIndex() const { return _current; }
    const Money& InGameBonusMoney() const { return _inGameBonusMoney; }
    const Money& VipBonusMoney() const { return _vipBonusMoney; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OpenTimedPanel(engine::GameObject* button, engine::GameObject* panel);
    void AfterTimedReward();
    void Pay(const Money& amount);

    int _current = 0;
    Money _inGameBonusMoney;
    Money _vipBonusMoney;
    engine::Transform* _bonusLocation = nullptr;
};

} // namespace UiScripts
