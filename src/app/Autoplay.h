#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// A simple player for headless runs. A few times a second it looks at the screen and
// presses what a player would, by object path, through the controls' own click: the
// consent popup's switches and its validate button (as a player who agrees), the
// tap-to-continue panel, the gem prestige after the last landmark, every ornament the
// panel offers, and otherwise the cheapest upgrade whose button can be pressed, read
// from the price the button shows. It calls no game operation itself.
class Autoplay {
public:
    static constexpr double buyEverySeconds = 0.25;

    // One look at the game after a frame; `now` is the run's game time.
    void Step(engine::World& world, double now);

    // The paths it presses.
    static constexpr const char* consentPopup = "GDPRCanvas/Popup";
    static constexpr const char* tapToContinue = "GameplayHud/TapToContinuePanel";
    static constexpr const char* prestigeGems = "GameplayHud/PrestigePanel/Window/GemsButton";
    static constexpr const char* ornamentPanel = "GameplayHud/OrnamentPanel/Window";
    static constexpr const char* ornamentButton = "GameplayHud/OtherPanel/OrnamentButton";

    // The order of a price text as the buttons show it ("950", "1.5K", "2.0aa");
    // a larger key is a larger price. Texts that are not a price ("MAX") give -1.
    static double PriceKey(const std::string& text);

private:
    bool Press(engine::World& world, const std::string& path);
    bool AcceptConsent(engine::World& world);
    bool AddOrnaments(engine::World& world);
    bool BuyCheapest(engine::World& world);

    double _next = 0.0;
};

} // namespace app
