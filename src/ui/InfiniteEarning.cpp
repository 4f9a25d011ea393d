/*
 * Wires the developer panel's buttons and sliders to the running GameManager, the preference store
 * and the scene loader. Start brings the sliders in line with the game, and from then on
 * OnSliderChanged keeps the labels current. The queue wait takes effect as its slider moves, while
 * the boost's factor and minutes are only read when StartBoost is called.
 */
#include "ui/InfiniteEarning.h"

#include "buildings/BuildingOrderManager.h"
#include "economy/DataManager.h"
#include "economy/Money.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"
#include "ui/OptionalRefs.h"
#include "ui/ResetData.h"

#include <cstdio>

namespace UiScripts {

using Managers::GameManager;

namespace {
std::string Fixed(float value, const char* format) {
    char text[32];
    // snprintf cuts the text to the buffer, so a huge value loses its tail instead of overrunning.
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}
float ValueOf(const engine::Slider* slider, float fallback) {
    return slider != nullptr ? slider->Value() : fallback;
}
} // namespace

std::string InfiniteEarning::FactorLabel(float factor) {
    return "x" + Fixed(factor, "%.1f");
}

std::string InfiniteEarning::MinutesLabel(float minutes) {
    // Rounded for display only: 2.6 reads "3 min", while StartBoost passes on 156 seconds.
    return Fixed(minutes, "%.0f") + " min";
}

std::string InfiniteEarning::WaitLabel(float seconds) {
    return Fixed(seconds, "%.2f") + " s";
}

void InfiniteEarning::Start() {
    if (myButton != nullptr) {
        myButton->interactable = developmentBuild;
    }
    if (developmentBuild) {
        engine::EngineLog().Info("Its development build enabling infinite earnings");
    }
    if (DataManager::Instance != nullptr) {
        SetText(buildingText, "Building " + std::to_string(DataManager::Instance->CurrentWorkingIndex() + 1));
    }
    if (waitSlider != nullptr && GameManager::Instance != nullptr) {
        // Must come before the OnSliderChanged call below, which writes the slider's value back to
        // waitTimeInQueue: without this the slider's initial value would replace the game's.
        waitSlider->SetValueWithoutNotify(GameManager::Instance->waitTimeInQueue);
    }
    for (engine::Slider* slider : {factorSlider, minutesSlider, waitSlider}) {
        if (slider != nullptr) {
            slider->onValueChanged.AddListener([this](float) { OnSliderChanged(); });
        }
    }
    // Called once by hand to fill the labels before any slider moves.
    OnSliderChanged();
    SetActive(panel, false);
    SetActive(confirmPanel, false);
}

void InfiniteEarning::OpenPanel() {
    if (developmentBuild) {
        SetActive(panel, true);
    }
}

void InfiniteEarning::ClosePanel() {
    // The confirmation goes too, so it is not still up when the panel is opened again.
    SetActive(confirmPanel, false);
    SetActive(panel, false);
}

void InfiniteEarning::AddInfiniteEarnings() {
    if (GameManager* gm = GameManager::Instance) {
        gm->UpdateMoney(Money(infiniteMoney)); // announces the change: the HUD redraws
        engine::EngineLog().Info("Added infinite earnings");
    }
}

void InfiniteEarning::AddInfiniteDiamonds() {
    if (GameManager* gm = GameManager::Instance) {
        gm->UpdateDiamonds(infiniteDiamonds);
        // Unlike the money above, the gem display is refreshed by an explicit call.
        if (auto* gui = GamePlayGui::Instance) {
            gui->UpdateDiamonds();
        }
        engine::EngineLog().Info("Added infinite diamonds");
    }
}

void InfiniteEarning::ActivateLoader() {
    SetActive(loaderObject, true);
}

void InfiniteEarning::AskDeleteAllPreferences() {
    // Set on each opening, because a failed deletion leaves its error in this text.
    SetText(confirmText, "Delete every saved preference and quit?");
    SetActive(confirmPanel, true);
}

void InfiniteEarning::DeleteAllPreferences() {
    engine::PreferenceStore& store = DataManager::Store();
    // On failure the confirmation stays open with the reason and the game runs on; only a complete
    // deletion quits.
    if (const std::string why = store.DeleteEverything(); !why.empty()) {
        engine::CrashLog().Error("Exception occur at InfiniteEarning delete preferences " + why);
        SetText(confirmText, "Not deleted: " + why);
        return;
    }
    engine::EngineLog().Info("Deleted every saved preference");
    world().RequestQuit();
}

void InfiniteEarning::StartBoost() {
    if (GameManager* gm = GameManager::Instance) {
        // Missing sliders fall back to a factor of 2 for one minute, the same fallbacks the labels
        // use.
        gm->SetBoostFactors(ValueOf(factorSlider, 2.0f), ValueOf(minutesSlider, 1.0f) * 60.0f);
    }
}

// Listens to all three sliders and ignores which one moved, so every label is rewritten each time.
void InfiniteEarning::OnSliderChanged() {
    SetText(factorText, FactorLabel(ValueOf(factorSlider, 2.0f)));
    SetText(minutesText, MinutesLabel(ValueOf(minutesSlider, 1.0f)));
    if (waitSlider != nullptr) {
        SetText(waitText, WaitLabel(waitSlider->Value()));
        if (GameManager* gm = GameManager::Instance) {
            gm->waitTimeInQueue = waitSlider->Value();
        }
    }
}

void InfiniteEarning::SkipBuilding() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    const int total = Managers::BuildingOrderManager::EntryCount(Preferences::Instance().Building_order());
    gm->UnloadResourceBuilding(); // shows the loading overlay too
    // Positions count from 0: with four entries, position 2 moves on to 3 and reloads the game
    // scene, while position 3 is the last and goes to the reset scene with its index and bricks
    // unchanged.
    if (gm->CurrentWorkingIndex < total - 1) {
        gm->CurrentWorkingIndex += 1;
        // Brick progress belongs to the landmark being left; kept, it would carry over into the
        // next one.
        for (Managers::Bricks& b : gm->bricks) {
            b.currentBrickIndex = 0;
        }
        // Saved before the scene loads, so that the new position and the cleared bricks are
        // already stored when the game scene starts.
        gm->SaveData();
        world().scenes().LoadScene(1);
    } else {
        world().scenes().LoadScene(ResetData::sceneName);
    }
}

} // namespace UiScripts
