#pragma once

#include "engine/Behaviour.h"
#include "ui/PlayerSettings.h"

#include <filesystem>
#include <string>

namespace engine {
class Canvas;
class GameObject;
class Text;
} // namespace engine

namespace UiScripts {

// The settings panel the HUD's gear opens. Every change is stored at once and applied
// at once: the volumes and vibration through the sound manager, the notation to every
// money text, the UI size to the HUD's canvas. Resetting the progress asks twice.
class SettingsPanel : public engine::Behaviour {
public:
    // Where "Export save" writes (the app sets the data folder) and "Import save" reads.
    static inline std::filesystem::path saveFolder;
    static constexpr const char* exportFileName = "exported-save.plinthor";
    static constexpr float volumeStep = 0.1f;
    static constexpr int scaleStep = 25;

    engine::GameObject* panel = nullptr;
    engine::Canvas* hudCanvas = nullptr;
    engine::Text* musicText = nullptr;
    engine::Text* effectsText = nullptr;
    engine::Text* vibrationText = nullptr;
    engine::Text* focusText = nullptr;
    engine::Text* notationText = nullptr;
    engine::Text* scaleText = nullptr;
    engine::Text* resetText = nullptr;
    engine::Text* statusText = nullptr;

    void Start() override;

    void Open();
    void Close();
    void ChangeMusic(int steps);
    void ChangeEffects(int steps);
    void ToggleVibration();
    void ToggleMuteOnFocusLoss();
    void ToggleNotation();
    void ChangeUiScale(int steps);
    // The first two presses ask; the third resets.
    void PressReset();
    void ExportSave();
    // Brings the exported file back: checked first (a refused file changes nothing and
    // says why), then imported through the import scene, which keeps a copy of the save.
    void ImportSave();

    const PlayerSettings& Settings() const { return _settings; }
    int ResetAsks() const { return _resetAsks; }

private:
    void Change();
    void Apply();
    void Refresh();

    PlayerSettings _settings;
    int _resetAsks = 0;
};

} // namespace UiScripts
