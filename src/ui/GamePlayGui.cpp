#include "ui/GamePlayGui.h"

#include "economy/DataManager.h"

namespace UiScripts {

GamePlayGui* GamePlayGui::Instance = nullptr;

GamePlayGui::GamePlayGui() {
    Instance = this;
}

GamePlayGui::~GamePlayGui() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void GamePlayGui::Awake() {
    if (DataManager::Instance != nullptr) {
        _levelFill = DataManager::Instance->CurrentLevelFillBarValue();
    }
}

} // namespace UiScripts
