#pragma once

#include "engine/Behaviour.h"
#include "gameplay/GameScreen.h"

namespace scenes {

// The gameplay scene's answer to what the game manager asks of the screen: it passes
// each call to the HUD, the effect pools, the sounds, the super-worker booster, the
// turntable and the loading cover of the running scene, whichever of them exist. It
// sits on the game manager's object, so it lives exactly as long as the manager.
class GameScreenLink : public engine::Behaviour, public Managers::GameScreen {
public:
    bool UpdateButtonsUi() override;
    void UpdateDiamonds() override;
    void ShowBooster() override;
    void HideBooster() override;
    void HideUiOnBuildingComplete() override;
    void ShowOrnamentPanelOnBuildingComplete() override;
    void ShowLoadError(const std::string& error) override;
    void ShowCoinParticle() override;
    std::optional<float> LevelBarFill() const override;

    void PlayUpgradeSound() override;
    void SpawnBrickParticles(int count) override;
    void SpawnCrewBrickParticles(int workers) override;
    void SpawnDoorAndWindowParticles() override;
    void ShowSuperEmployee() override;
    void HideSuperEmployee() override;

    void FrameBuilding(engine::GameObject& building) override;
    void StartRotating() override;
    void ShowLoading() override;
    void HideLoading() override;
};

} // namespace scenes
