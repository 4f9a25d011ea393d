#pragma once

#include "app/WorldTap.h"

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

// A simple player for headless runs. A few times a second it looks at the screen and
// presses what a player would, by object path, through the controls' own click: the
// consent popup's switches and its validate button (as a player who agrees), the
// tutorial (the welcome window, the worker its hint asks for, the tapping panel), COLLECT
// on the welcome-back panel, the level-up button and its reward, the tap-to-continue
// panel, the gem prestige after the last landmark, every ornament the panel offers, a
// spin of the fortune wheel that is already paid for and the prize it pays, and otherwise
// an upgrade whose button can be pressed, chosen by its
// strategy from the prices the buttons show. It calls no game operation itself.
class Autoplay {
public:
    // Which upgrade it buys: the cheapest it can afford, or one kind whenever it can
    // afford it (the cheapest other otherwise).
    enum class Strategy { CheapestFirst, EarningFirst, WorkersFirst };
    // "cheapest-first", "earning-first", "workers-first"; nothing for another name.
    static std::optional<Strategy> StrategyNamed(const std::string& name);
    void SetStrategy(Strategy strategy) { _strategy = strategy; }
    // Also takes the bonuses, as a player who watches for them: taps a landed crate once
    // its bubble shows, the flying bonus, the VIP vehicle once it waits for a tap, and a
    // timed-bonus button; on their panels it watches the video when one is loaded and
    // otherwise takes what comes without one.
    void SetTapBonuses(bool on) { _tapBonuses = on; }

    static constexpr double buyEverySeconds = 0.25;

    // One look at the game after a frame; `now` is the run's game time.
    void Step(engine::World& world, double now);

    // The paths it presses.
    static constexpr const char* consentPopup = "GDPRCanvas/Popup";
    static constexpr const char* welcomeBackCollect = "GameplayHud/WelcomeBackPanel/Window/CollectButton";
    static constexpr const char* tapToContinue = "GameplayHud/TapToContinuePanel";
    static constexpr const char* prestigeGems = "GameplayHud/PrestigePanel/Window/GemsButton";
    static constexpr const char* ornamentPanel = "GameplayHud/OrnamentPanel/Window";
    static constexpr const char* ornamentButton = "GameplayHud/OtherPanel/OrnamentButton";
    static constexpr const char* welcomeWindow = "GameplayHud/Tutorial/WelcomeWindow";
    static constexpr const char* workerHint = "GameplayHud/Tutorial/UpgradeWorkerPanel";
    static constexpr const char* tapArea = "GameplayHud/Tutorial/TapTapPanel/TapArea";
    static constexpr const char* levelUpButton = "GameplayHud/LevelUpButton";
    static constexpr const char* levelUpCollect = "GameplayHud/LevelUpPanel/Window/CollectButton";
    // A spin of the fortune wheel that is already paid for, and the prizes' panels.
    static constexpr const char* wheelSpin = "GameplayHud/SpinWheelPanel/Window/PlayButton";
    static constexpr const char* prizeButtons[] = {
        "GameplayHud/DiamondRewardPanel/Window/CollectButton",
        "GameplayHud/TimeRewardPanel/Window/CollectButton",
        "GameplayHud/BoosterStartedPanel/Window/OkButton",
    };

    // The amount a price text shows ("950", "1.5K", "2.0aa"), as a plain number.
    // Texts that are not a price ("MAX") give -1.
    static double PriceValue(const std::string& text);

private:
    bool Press(engine::World& world, const std::string& path);
    bool AcceptConsent(engine::World& world);
    // Does what the tutorial asks; true while a tutorial panel is open.
    bool FollowTutorial(engine::World& world);
    bool AddOrnaments(engine::World& world);
    // Spins the wheel when a spin costs nothing more, and takes what it paid.
    bool TakeWheelPrizes(engine::World& world);
    bool BuyCheapest(engine::World& world);
    bool TakeBonuses(engine::World& world);
    bool TapWorldObject(engine::World& world, const std::string& path);

    Strategy _strategy = Strategy::CheapestFirst;
    double _next = 0.0;
    bool _tapBonuses = false;
    WorldTap _tap;
};

} // namespace app
