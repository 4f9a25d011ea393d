#pragma once

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace UiScripts {

// The gameplay screen. The game core calls it where the screen reacts to the game;
// the screen itself (buttons, counters, panels) comes with the HUD, so for now these
// calls change nothing visible. The two panel requests are remembered so that a
// player without a screen (the headless runner) can answer them.
class GamePlayGui : public engine::Behaviour {
public:
    static GamePlayGui* Instance;
    GamePlayGui();
    ~GamePlayGui() override;

    // Prices, button states and the cash counter.
    void UpdateButtonsUi() {}
    // The gem counter.
    void UpdateDiamonds() {}
    // The running booster's time display.
    void ShowBooster() {}
    void HideBooster() {}
    // Hides the play controls once the building is complete.
    void HideUiOnBuildingComplete() {}
    // The earned-amount text rising where a piece landed.
    void ShowTextPopUp(const glm::vec3& /*position*/) {}
    // Where bonus pick-ups of this building appear.
    void SetBonusLocation(engine::Transform* /*target*/) {}

    // The ornament panel of the finished building.
    void ShowOrnamentPanelOnBuildingComplete() { _ornamentPanelRequested = true; }
    // The tap-to-continue panel after the completion effect.
    void ShowTapToContinuePanel() { _tapPanelRequested = true; }
    // The prestige panel after the last building of the order.
    void ShowPrestigeWindows() { _prestigeRequested = true; }

    // The fill of the level bar, 0 to 1, as it was saved.
    float LevelBarFill() const { return _levelFill; }
    void Awake() override;

    bool OrnamentPanelRequested() const { return _ornamentPanelRequested; }
    bool TapPanelRequested() const { return _tapPanelRequested; }
    bool PrestigeRequested() const { return _prestigeRequested; }

private:
    bool _ornamentPanelRequested = false;
    bool _tapPanelRequested = false;
    bool _prestigeRequested = false;
    float _levelFill = 0.0f;
};

} // namespace UiScripts
