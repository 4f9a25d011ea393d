/*
 * Lets the player change settings and reset, export or import the progress. Each change edits the
 * copy in _settings and goes through Change, which saves, flushes and then applies it to sound,
 * number notation, canvas scale and labels. Start applies the stored settings without the panel
 * being opened, while Open only reloads them and redraws the labels. Reset and import do no work
 * on the store themselves: they load a scene that does.
 */
#include "ui/SettingsPanel.h"

#include "economy/DataManager.h"
#include "economy/MoneyText.h"
#include "economy/SaveFile.h"
#include "engine/AtomicFile.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"
#include "ui/ImportData.h"
#include "ui/ResetData.h"
#include "ui/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace UiScripts {

namespace {
// Rounds to the nearest whole number, since a plain cast would turn 69.99 into 69.
std::string Percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}
std::string OnOff(bool on) {
    return on ? "On" : "Off";
}
void Set(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}
// Rounding to a tenth keeps float error from building up over many presses: a sum of 0.7000001 is
// stored as 0.7. The clamp then stops it at 0 and 1.
float Step(float volume, int steps) {
    return std::clamp(std::round((volume + static_cast<float>(steps) * SettingsPanel::volumeStep) * 10.0f) / 10.0f,
                      0.0f, 1.0f);
}
} // namespace

void SettingsPanel::Start() {
    _settings = PlayerSettings::Load(DataManager::Store());
    Apply();
}

// Reading the store again shows what is really saved. An unfinished reset confirmation and the
// last status message are cleared.
void SettingsPanel::Open() {
    _settings = PlayerSettings::Load(DataManager::Store());
    _resetAsks = 0;
    Set(statusText, "");
    Refresh();
    if (panel != nullptr) {
        panel->SetActive(true);
    }
}

void SettingsPanel::Close() {
    _resetAsks = 0;
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}

void SettingsPanel::ChangeMusic(int steps) {
    _settings.musicVolume = Step(_settings.musicVolume, steps);
    Change();
}

void SettingsPanel::ChangeEffects(int steps) {
    _settings.effectsVolume = Step(_settings.effectsVolume, steps);
    Change();
}

void SettingsPanel::ToggleVibration() {
    _settings.vibration = !_settings.vibration;
    Change();
}

void SettingsPanel::ToggleMuteOnFocusLoss() {
    _settings.muteOnFocusLoss = !_settings.muteOnFocusLoss;
    Change();
}

void SettingsPanel::ToggleNotation() {
    _settings.notation = _settings.notation == PlayerSettings::Notation::Suffixes
                             ? PlayerSettings::Notation::Scientific
                             : PlayerSettings::Notation::Suffixes;
    Change();
}

void SettingsPanel::ChangeUiScale(int steps) {
    _settings.uiScalePercent = std::clamp(_settings.uiScalePercent + steps * scaleStep, PlayerSettings::kMinUiScale,
                                          PlayerSettings::kMaxUiScale);
    Change();
}

// The one way out for every changed setting. It writes to disk at once, so a choice survives even
// if the game is closed right after the press.
void SettingsPanel::Change() {
    engine::PreferenceStore& store = DataManager::Store();
    _settings.Save(store);
    store.Flush();
    Apply();
}

// Each target is optional, so the panel also works in a scene without sound, HUD or canvas. It
// ends with Refresh, so callers need not update the labels.
void SettingsPanel::Apply() {
    if (auto* sound = SoundManager::Instance) {
        sound->Apply(_settings);
    }
    SetMoneyNotation(_settings.notation == PlayerSettings::Notation::Scientific ? MoneyNotation::Scientific
                                                                                : MoneyNotation::Suffixes);
    if (auto* gui = GamePlayGui::Instance) {
        gui->RefreshMoneyTexts(); // in the new notation now, not at the next earning
    }
    if (hudCanvas != nullptr) {
        // The percentage becomes a factor: 150 gives 1.5.
        hudCanvas->userScale = static_cast<float>(_settings.uiScalePercent) / 100.0f;
    }
    Refresh();
}

void SettingsPanel::Refresh() {
    Set(musicText, "Music " + Percent(_settings.musicVolume));
    Set(effectsText, "Effects " + Percent(_settings.effectsVolume));
    Set(vibrationText, "Vibration: " + OnOff(_settings.vibration));
    Set(focusText, "Mute in background: " + OnOff(_settings.muteOnFocusLoss));
    Set(notationText, std::string("Numbers: ") +
                          (_settings.notation == PlayerSettings::Notation::Scientific ? "1.23e4" : "12.3K"));
    Set(scaleText, "UI size " + std::to_string(_settings.uiScalePercent) + "%");
    static const char* const asks[] = {"Reset progress", "Reset all progress? Tap again",
                                       "Really? This cannot be undone. Tap to reset"};
    // The number of presses so far picks the question; the clamp keeps the index within the three
    // texts.
    Set(resetText, asks[std::clamp(_resetAsks, 0, 2)]);
}

// Takes three presses: the first two raise the count to 1 and 2 and change the button's question,
// and the third finds it at 2 and goes ahead. Opening or closing the panel starts the count over.
void SettingsPanel::PressReset() {
    if (_resetAsks < 2) {
        ++_resetAsks;
        Refresh();
        return;
    }
    _resetAsks = 0;
    Close();
    engine::EngineLog().Info("The player reset the progress from the settings");
    // The reset scene keeps a copy of the store, clears the progress and reopens the game.
    if (auto* gm = Managers::GameManager::Instance) {
        gm->UnloadResourceBuilding();
    }
    // ResetData does the actual clearing when this scene is enabled.
    world().scenes().LoadScene(ResetData::sceneName);
}

// The order matters: the game first puts its current state into the store, the store is flushed,
// and only then are its values written to the export file. Without a folder nothing is saved or
// written.
void SettingsPanel::ExportSave() {
    if (saveFolder.empty()) {
        Set(statusText, "No data folder to export to");
        return;
    }
    const std::filesystem::path file = saveFolder / exportFileName;
    // What the player has now, not what the last autosave wrote.
    if (auto* gm = Managers::GameManager::Instance) {
        gm->SaveData();
    }
    DataManager::Store().Flush();
    if (engine::AtomicFile::Write(file, SaveFile::Write(DataManager::Store().Values()))) {
        Set(statusText, "Exported to " + file.string());
        engine::EngineLog().Info("Exported the save to " + file.string());
    } else {
        Set(statusText, "Could not write " + file.string());
    }
}

void SettingsPanel::ImportSave() {
    if (saveFolder.empty()) {
        Set(statusText, "No data folder to import from");
        return;
    }
    // Checked here, so that a file the game would refuse leaves the player where they are.
    const std::filesystem::path file = ImportData::File();
    std::string error;
    // The result serves only as a check here and is not kept. On failure the reason goes to the
    // status line, and the panel and the running game stay as they were.
    if (!SaveFile::ReadFile(file, error)) {
        Set(statusText, file.filename().string() + " " + error);
        return;
    }
    // From here on the import goes ahead, so the panel closes before the scene changes.
    Close();
    engine::EngineLog().Info("The player imports the save " + file.string() + " from the settings");
    // The game scene makes its last save as it closes; the import scene then replaces the
    // store (keeping a copy) and opens the game on the imported play state.
    if (auto* gm = Managers::GameManager::Instance) {
        gm->UnloadResourceBuilding();
    }
    world().scenes().LoadScene(ImportData::sceneName);
}

} // namespace UiScripts
