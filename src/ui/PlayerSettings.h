#pragma once

namespace engine {
class PreferenceStore;
}

// What the player chose in the settings panel, kept in the preference store so it
// survives a relaunch. Out-of-range stored values are brought back into range.
struct PlayerSettings {
    enum class Notation { Suffixes, Scientific };

    float musicVolume = 0.6f;
    float effectsVolume = 1.0f;
    bool vibration = true;
    bool muteOnFocusLoss = true;
    Notation notation = Notation::Suffixes;
    int uiScalePercent = 100;

    static constexpr int kMinUiScale = 75;
    static constexpr int kMaxUiScale = 150;

    static PlayerSettings Load(const engine::PreferenceStore& store);
    void Save(engine::PreferenceStore& store) const;
};
