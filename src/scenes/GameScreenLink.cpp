/*
 * Forwards requests from the game logic to the screen objects: the gui, particles, sound, booster
 * manager, turntable and loading overlay. The target is looked up anew on each call and nothing is
 * cached, so a scene change leaves no stale pointer here. When the target does not exist the
 * request is dropped quietly, and only UpdateButtonsUi and LevelBarFill let the caller notice.
 */
#include "scenes/GameScreenLink.h"

#include "engine/World.h"
#include "rewards/BoosterManager.h"
#include "ui/GamePlayGui.h"
#include "ui/ParticleManagerScript.h"
#include "ui/SoundManager.h"
#include "world/LoadingAnimation.h"
#include "world/RotateAround.h"

#include <algorithm>

namespace scenes {

namespace {
UiScripts::GamePlayGui* Gui() {
    return UiScripts::GamePlayGui::Instance;
}
Other::ParticleManagerScript* Particles() {
    return Other::ParticleManagerScript::Instance;
}
} // namespace

// Returns false when there is no gui, so the caller can tell that nothing was refreshed.
bool GameScreenLink::UpdateButtonsUi() {
    if (auto* gui = Gui()) {
        gui->UpdateButtonsUi();
        return true;
    }
    return false;
}

void GameScreenLink::UpdateDiamonds() {
    if (auto* gui = Gui()) {
        gui->UpdateDiamonds();
    }
}

void GameScreenLink::ShowBooster() {
    if (auto* gui = Gui()) {
        gui->ShowBooster();
    }
}

void GameScreenLink::HideBooster() {
    if (auto* gui = Gui()) {
        gui->HideBooster();
    }
}

void GameScreenLink::HideUiOnBuildingComplete() {
    if (auto* gui = Gui()) {
        gui->HideUiOnBuildingComplete();
    }
}

void GameScreenLink::ShowOrnamentPanelOnBuildingComplete() {
    if (auto* gui = Gui()) {
        gui->ShowOrnamentPanelOnBuildingComplete();
    }
}

void GameScreenLink::ShowLoadError(const std::string& error) {
    if (auto* gui = Gui()) {
        gui->ShowLoadError(error);
    }
}

void GameScreenLink::ShowCoinParticle() {
    if (auto* gui = Gui()) {
        gui->ShowCoinParticle();
    }
}

std::optional<float> GameScreenLink::LevelBarFill() const {
    if (auto* gui = Gui()) {
        return gui->LevelBarFill();
    }
    // An empty result means there is no bar to read, which differs from a bar that stands at 0.
    return std::nullopt;
}

void GameScreenLink::PlayUpgradeSound() {
    if (auto* sound = SoundManager::Instance) {
        // An upgrade shares its sound with the closing of a button.
        sound->PlayButtonCloseSound();
    }
}

void GameScreenLink::SpawnBrickParticles(int count) {
    if (auto* particles = Particles()) {
        particles->SpawnBrickParticles(count);
    }
}

void GameScreenLink::SpawnCrewBrickParticles(int workers) {
    // One brick per worker up to maxCarriedBricks: a larger crew is cut to that number, a smaller
    // one passes unchanged.
    SpawnBrickParticles(std::min(workers, Other::ParticleManagerScript::maxCarriedBricks));
}

void GameScreenLink::SpawnDoorAndWindowParticles() {
    if (auto* particles = Particles()) {
        particles->SpawnWoodsParticles();
        particles->SpawnMirrorsParticles();
    }
}

void GameScreenLink::ShowSuperEmployee() {
    if (auto* super = Managers::BoosterManager::Instance) {
        super->ShowSuperEmployee();
    }
}

void GameScreenLink::HideSuperEmployee() {
    if (auto* super = Managers::BoosterManager::Instance) {
        super->HideSuperEmployee();
    }
}

void GameScreenLink::FrameBuilding(engine::GameObject& building) {
    // The turntable has no static instance, so it is searched for in the world on each call; avoid
    // calling this every frame.
    if (auto* turntable = world().FindObjectOfType<RotateAround>()) {
        turntable->FrameBuilding(building);
    }
}

void GameScreenLink::StartRotating() {
    if (auto* turntable = world().FindObjectOfType<RotateAround>()) {
        turntable->StartRotating();
    }
}

void GameScreenLink::ShowLoading() {
    if (auto* loading = LoadingAnimation::Instance) {
        loading->EnableMe();
    }
}

void GameScreenLink::HideLoading() {
    if (auto* loading = LoadingAnimation::Instance) {
        loading->DisableMe();
    }
}

} // namespace scenes
