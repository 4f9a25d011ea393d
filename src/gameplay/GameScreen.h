#pragma once

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace Managers {

// What the game manager (and the rewards above it) ask of the screen and the stage
// around the landmark: HUD refreshes, panels, effects, sounds, the turntable and the
// loading cover. Declared here, below the HUD; the scene implements it over the HUD,
// the effect pools and the stage (scenes/GameScreenLink) and hands it to the game
// manager. Without a screen (a test of the rules alone) every call is skipped.
class GameScreen {
public:
    virtual ~GameScreen() = default;

    // The HUD.
    // False when no HUD is up.
    virtual bool UpdateButtonsUi() = 0;
    virtual void UpdateDiamonds() = 0;
    virtual void ShowBooster() = 0;
    virtual void HideBooster() = 0;
    virtual void HideUiOnBuildingComplete() = 0;
    virtual void ShowOrnamentPanelOnBuildingComplete() = 0;
    virtual void ShowLoadError(const std::string& error) = 0;
    virtual void ShowCoinParticle() = 0;
    // The level bar's fill, kept in the save; nothing when no HUD is up.
    virtual std::optional<float> LevelBarFill() const = 0;

    // Effects and sounds.
    virtual void PlayUpgradeSound() = 0;
    virtual void SpawnBrickParticles(int count) = 0;
    // One flying piece per worker of the crew, up to the pool's cap.
    virtual void SpawnCrewBrickParticles(int workers) = 0;
    virtual void SpawnDoorAndWindowParticles() = 0;
    virtual void ShowSuperEmployee() = 0;
    virtual void HideSuperEmployee() = 0;

    // The stage: the turntable frames the loaded landmark and circles the finished
    // one; the loading cover hides the site while a landmark loads.
    virtual void FrameBuilding(engine::GameObject& building) = 0;
    virtual void StartRotating() = 0;
    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
};

} // namespace Managers
