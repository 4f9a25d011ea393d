#pragma once

#include "economy/GameEvent.h"
#include "economy/Money.h"
#include "engine/Behaviour.h"
#include "gameplay/Upgrade.h"
#include "rewards/FortuneWheelScreen.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class TextMesh;
class Transform;
} // namespace engine

namespace UiScripts {

class CoinMovement;

// The overlay of the game screen: money and gem counters, the three upgrade
// buttons, the time-driven level-up bar and its reward panel, the single pop-up
// slot every panel of the screen goes through, coin bursts and the pool of
// floating "$" texts over the building. It holds no economy rule: prices,
// earnings and balances live in the game manager, which it reads and asks.
//
// The scene references below are set by the scene that builds the HUD.
class GamePlayGui : public engine::Behaviour, public FortuneWheelScreen {
public:
    // The single live HUD; a second one destroys its own object.
    static GamePlayGui* Instance;

    static constexpr int kTextPopUpPoolSize = 20;

    engine::GameObject* otherPanel = nullptr;
    engine::GameObject* moveAbleCoins = nullptr;
    engine::GameObject* moveAbleGems = nullptr;
    engine::GameObject* bottomPanel = nullptr;
    engine::Text* totalMoney = nullptr;
    engine::Text* totalDiamondsText = nullptr;
    engine::GameObject* totalMoneyParent = nullptr;
    engine::GameObject* totalGemParent = nullptr;
    std::vector<engine::GameObject*> coinParticle;
    engine::GameObject* levelUpPanel = nullptr;
    engine::Image* levelSliderImage = nullptr;
    // The bar's frame (track, fill and level text), hidden while the
    // level-up button stands in its place.
    engine::GameObject* levelBar = nullptr;
    engine::Text* levelUpText = nullptr;
    engine::Text* levelUpEarningAmountText = nullptr;
    engine::Text* levelUp2XBonusText = nullptr;
    engine::Text* levelUp5XBonusText = nullptr;
    engine::GameObject* levelUpButton = nullptr;
    // The rewarded-video choice; the reward button that plays the video is
    // bound to it and calls OnLevelUpx5ButtonClick once the video was watched.
    engine::Button* x5LevelUpButton = nullptr;
    int gemsNeedToBuyLevelUp5XBonus = 10;
    engine::GameObject* pnNoGems = nullptr;
    // Shown over everything when the landmark cannot be loaded; one line of the
    // reason per text.
    engine::GameObject* pnLoadError = nullptr;
    std::vector<engine::Text*> loadErrorLines;
    // Shown while saves fail ("Progress is not being saved: <reason>"), until one lands.
    engine::GameObject* saveProblemBanner = nullptr;
    engine::Text* saveProblemText = nullptr;
    // The quit panel's line about the save: it never says saved while saves fail.
    engine::Text* quitSaveText = nullptr;
    engine::Button* employeeEarningButton = nullptr;
    engine::Button* employeeSpeedButton = nullptr;
    engine::Button* employeeCountButton = nullptr;
    engine::Text* employeeEarningPriceText = nullptr;
    engine::Text* employeeSpeedPriceText = nullptr;
    engine::Text* employeeCountPriceText = nullptr;
    engine::Text* employeeEarningLevelText = nullptr;
    engine::Text* employeeSpeedLevelText = nullptr;
    engine::Text* employeeCountLevelText = nullptr;
    // Mirrors a free pop-up slot; touch handlers of the world ignore touches
    // while it is false.
    bool IsStackEmpty = true;
    // One floating text: its first child carries the 3D text.
    engine::GameObject* textPopUpGo = nullptr;
    engine::GameObject* parentTextPopUp = nullptr;
    std::vector<engine::TextMesh*> popUpText;

    GamePlayGui() = default;
    GamePlayGui(const GamePlayGui&) = delete;
    ~GamePlayGui() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // The one modal slot: a second panel is refused, not queued; closing
    // with nothing open does nothing.
    void ShowPopUp(engine::GameObject& panel);
    void HidePopUp();
    // Tells the player the landmark cannot be built, with the reason, instead of
    // leaving an empty site.
    void ShowLoadError(const std::string& reason);
    // The banner text for a failed save, or "" when the last save landed.
    static std::string SaveProblemText(const std::string& problem);

    // The one handler of the three upgrade buttons: buys when the player can pay,
    // redraws the button's price and level, and answers every press.
    void BuyUpgrade(Managers::UpgradeKind kind);
    void UpdateEmployeeEarning() { BuyUpgrade(Managers::UpgradeKind::Earning); }
    void UpdateEmployeeSpeed() { BuyUpgrade(Managers::UpgradeKind::Speed); }
    void UpdateEmployeeCount() { BuyUpgrade(Managers::UpgradeKind::Count); }
    void IsUpdateAvailable();
    // Redraws the count and speed prices and disables maxed buttons; the game
    // manager calls it once the building is loaded.
    void UpdateButtonsUi();
    void ButtonPopUp(engine::GameObject& button);

    void UpdateMoney();
    // Every money text written again, after the player changed the number notation.
    void RefreshMoneyTexts();
    void UpdateDiamonds();

    void FillLevelUpBar(float timeToComplete);
    // Seconds to fill the rest of the bar from a saved value.
    static float SecondsToFill(float savedValue);
    void OnLevelUpButtonClick();
    // Told the new level when the player levels up (the scene wires the analytics report).
    std::function<void(int level)> reportLevelAchieved;
    // Handed to the current landmark's ornament script, which reports a first purchase.
    std::function<void(int world, const std::string& ornament)> reportOrnamentPurchased;
    void OnLevelUpCloseButtonClick();
    // Paid once a rewarded video for the level-up has been watched.
    void OnLevelUpx5ButtonClick();
    void OnLeveUp5xButtonClick();
    void NoGemPanel();
    // Runs after every collected level-up reward; the rating prompt decides
    // there whether to ask the player for a rating.
    void RateUsLevelConditions();
    // The two ways an ask comes, 10 s after the level-up that allowed it.
    void DelayRateUsPanelCondition1();
    void DelayRateUsPanelCondition2();
    static constexpr float rateUsDelay = 10.0f;

    void CashPopUp();
    void GemPopUp();
    void ShowCoinParticle();
    void ShowMoveAbleCoins();
    void HideMoveAbleCoins();
    void ShowMoveAbleGems();
    void HideMoveAbleGems();

    // ---- flying coins and gems (GamePlayGuiFlights.cpp) ----
    // What any earning calls: the coins (or gems) fly from where they were earned to
    // their counter and pulse it as each arrives. `from` is a control of the screen
    // (the button or panel that paid) or a point of the world, seen by the game camera;
    // a world point off screen flies from the screen's nearest edge.
    void ShowCoinParticle(const engine::GameObject& from);
    void ShowMoveAbleCoins(const engine::GameObject& from);
    void ShowMoveAbleCoins(const glm::vec3& worldPoint);
    void ShowMoveAbleGems(const engine::GameObject& from);
    void ShowMoveAbleGems(const glm::vec3& worldPoint);
    // A placed item's pay: its "$" text rises there and one coin flies to the counter
    // (at most one every `itemCoinGap` seconds, so that a big crew does not hide the
    // screen under coins). Nothing is shown for an item out of the camera's view.
    void ShowItemEarning(const glm::vec3& position);
    // Single coins for placed items, used in turn.
    std::vector<CoinMovement*> itemCoins;
    static constexpr float itemCoinGap = 0.12f;

    void SpawnTextPopUp();
    void ShowTextPopUp(const glm::vec3& position);

    // The bar's fill, 0 to 1, which the game manager saves.
    float LevelBarFill() const;

    // Half the mean of the worker and speed prices and the earning per item: the base
    // of the level-up reward and of the in-game bonus.
    Money BonusAmount() const;

    // ---- panels of play (GamePlayGuiPanels.cpp) ----
    // The in-game bonus: a tapped falling or flying bonus opens it; it pays R, R x 5 for
    // a video or R x 3 for gems.
    engine::GameObject* inGameBonusPanel = nullptr;
    engine::Text* inGameBonusAmountText = nullptr;
    engine::Text* inGameBonus2XAmountText = nullptr;
    engine::Text* inGameBonus5XAmountText = nullptr;
    engine::Button* x5InGameButton = nullptr;
    int gemsNeedToBuyInGame5XBonus = 10;
    // How many falling-bonus objects take turns, and how to drop the one at an index and
    // where they land; the bonus pick-ups wire these.
    int inGameBonusObjectCount = 1;
    std::function<void(int index)> showBonusObject;
    std::function<void(engine::Transform* target)> setBonusLocation;
    // The booster offer: a button that slides in from the side now and then and opens
    // a panel with a 2x boost for a minute, free once, then for a video or for gems.
    engine::GameObject* boosterPanel = nullptr;
    engine::GameObject* boosterButton = nullptr;
    float boosterButtonInX = 0.0f;
    float boosterButtonOutX = 0.0f;
    engine::GameObject* freeBoosterButton = nullptr;
    engine::GameObject* videoBaseBoosterButton = nullptr;
    static constexpr int boosterOfferGems = 30;
    static constexpr float boosterOfferFactor = 2.0f;
    static constexpr float boosterOfferSeconds = 60.0f;
    static constexpr float boosterButtonShownSeconds = 10.0f;
    static constexpr float boosterButtonSlide = 0.25f;
    // When the offer button comes out on its own: first, then every.
    static constexpr float boosterButtonFirst = 50.0f;
    static constexpr float boosterButtonEvery = 60.0f;
    static constexpr float fallingBonusFirst = 40.0f;

    void ShowBonusObject();
    void ShowBonusPanel();
    void OnInGameBonusBackButtonClick();
    void OnInGamex5BonusButtonClick();
    void OnInGame5xBonusButtonClick();
    void SetBonusLocation(engine::Transform* target);
    const Money& InGameBonusMoney() const { return _inGameBonusMoney; }
    int CurrentBonusObject() const { return _current; }

    void OnShowBoosterButtunClick();
    void OnHideBoosterPanel();
    void Freex2_BoosterButton();
    void btnShowBoosterWithGems();
    void ShowBoosterButton();
    void HideBoost();
    // A boost started or ended (the game manager); the running badge follows by itself.
    void ShowBooster();
    void HideBooster();

    // ---- rewards: the gem reward panel, the boost countdown, the spin wheel
    //      (GamePlayGuiSpinWheel.cpp) ----
    // The gem reward panel (a DiamondRewardPanel), opened over the pop-up slot.
    engine::GameObject* diamondPanel = nullptr;
    // The running boost's countdown, which other panels mirror.
    engine::Text* boosterTimerText = nullptr;
    engine::GameObject* spinWheelPanel = nullptr;
    // The button that slides in from the screen's edge now and then and opens the wheel.
    engine::GameObject* spinWheelButton = nullptr;
    // On the wheel's panel: the spin control (after a video) and the video control.
    engine::GameObject* spinWheelPlayButton = nullptr;
    engine::GameObject* spinWheelRewardedButton = nullptr;
    // Where the wheel's button rests in place and off-screen (their x is used).
    engine::Transform* swInnerTrans = nullptr;
    engine::Transform* swOuterTrans = nullptr;
    // A video was watched for a spin that is not spun yet; it survives closing the panel.
    bool IsRewardedVideoWatchedForSpinWheel = false;
    static constexpr float spinWheelFirstDelay = 70.0f;
    static constexpr float spinWheelPeriod = 37.5f;
    static constexpr float spinWheelStay = 20.0f;
    static constexpr float spinWheelSlide = 0.25f;

    void ShowSpinWheelButton();
    void HideSpinWheelButton();
    void OnSpinWheelButtonClick();
    // The wheel's video was watched: the spin control replaces the video control.
    void ShowSpinWheelReadyButton();
    void OnHideSpinWheelPanel() override;
    // A 2x boost for 60 s with the booster confirmation, and the pop-up closed.
    void OnBoostButtonClick() override;
    void OnWheelTurned() override;
    void ShowGemReward(int amount, int index) override;
    void PlayWheelTick() override;
    void PlayWheelWin() override;

    // ---- the end of a landmark (GamePlayGuiCompletion.cpp) ----
    engine::GameObject* tapToContinuePanel = nullptr;
    engine::GameObject* prestigePanel = nullptr;
    engine::GameObject* ornamentPanel = nullptr;
    // The side button that opens the ornament panel, and its "new" marker.
    engine::GameObject* ornamentButton = nullptr;
    engine::GameObject* newAvailableObject = nullptr;
    engine::GameObject* ornamentBackButton = nullptr;
    // One entry per ornament slot; a slot beyond the landmark's ornaments is hidden.
    std::vector<engine::Button*> ornamentBuyButtons;
    std::vector<engine::Text*> ornamentPriceText;
    std::vector<engine::Text*> notifyText;
    std::vector<engine::Text*> ornamentNameText;
    // Seconds from the completion effect to the tap-to-continue (or prestige) panel.
    static constexpr float tapPanelDelay = 5.0f;
    // Gems of the gem prestige.
    static constexpr int prestigeGems = 150;

    // The last item is placed: the upgrade row and the side buttons go.
    void HideUiOnBuildingComplete();
    // The crew is inside: the completion effect once every ornament is owned, else the
    // ornament panel without its back button, so that the player adds the rest.
    void ShowOrnamentPanelOnBuildingComplete();
    void ShowTapToContinuePanel();
    void ShowPrestigeWindows();
    void OnTapToContinueClick();
    void Get50PercentPrestige();
    void GetGemsAsPrestige();
    void IsNewOrnamentAvailable();
    void OnOrnamentButtonClick();
    void UpdateOrnamentPanelUi();
    void UnlockNewOrnament(int index);
    void OnOrnamentBackButtonClick();

    const Money& LevelUpBonusMoney() const { return _levelUpBonusMoney; }
    float FillBarValue() const { return _fillBarValue; }
    const std::vector<engine::GameObject*>& PopUps() const { return _popUpStack; }

private:
    // The button, price and level texts of one upgrade.
    struct UpgradeWidgets {
        engine::Button* button;
        engine::Text* price;
        engine::Text* level;
    };
    UpgradeWidgets Widgets(Managers::UpgradeKind kind) const;
    // The tail shared by the three ways out of the level-up panel.
    void CollectLevelUpReward(const Money& reward);
    void PulseCounter(engine::GameObject* frame);
    void ShowMoveAble(engine::GameObject* icon, const char* hideName);
    // Flies the group from that screen point; without one, shows it at its own place.
    void FlyMoveAble(engine::GameObject* icon, const char* hideName, const std::optional<glm::vec2>& screen);
    // The screen point of a control's centre, or of a world point; none when it has none.
    std::optional<glm::vec2> ScreenPointOf(const engine::GameObject& control) const;
    std::optional<glm::vec2> ScreenPointOf(const glm::vec3& worldPoint) const;
    void Burst();
    void SetPriceText(engine::Text* text, const Money& price, bool max);
    void SetLevelText(engine::Text* text, int index);
    void HideOrnamentPanel();
    bool AllOrnamentsOwned() const;
    // Shows the completion effect and, a little later, the panel that moves on.
    void FinishLandmark();
    // Leaves the game scene for `scene` behind the loading overlay.
    void LeaveFor(const char* scene);

    // Whether the landmark is finished (no game manager: not).
    static bool BuildingCompleted();
    // The schedules and the offer buttons of the panels of play, at start.
    void StartPanelSchedules();
    void PayInGameBonus(const Money& amount);
    // Takes the gems, or shows the no-gems panel (logging `lacking`) and takes nothing.
    bool SpendGems(int gems, const char* lacking);
    void SlideBoosterButton(float x, bool hideAfter);

    Money _levelUpBonusMoney;
    Money _inGameBonusMoney;
    int _current = 0;
    std::vector<engine::GameObject*> _popUpStack;
    float _fillBarValue = 0.0f;
    Money _tempMoney;
    int _particleIndex = 0;
    int _count = 0;
    int _itemCoinIndex = 0;
    double _lastItemCoinAt = -1.0e9;
    glm::vec4 _goldenColor{1.0f, 0.83f, 0.0f, 1.0f};
    Managers::GameEvent::ListenerId _moneyListener = 0;
    bool _isAllDone = false;
};

} // namespace UiScripts
