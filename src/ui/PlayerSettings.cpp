/*
 * Moves the player's choices between a plain struct and the preference store, forcing them into
 * range in both directions. Load takes the default for a missing key from the key registry, not
 * from the struct's initial values.
 */
#include "ui/PlayerSettings.h"

#include "economy/KeyRegistry.h"
#include "engine/PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr auto kMusic = KeyRegistry::Float("SettingsMusicVolume");
constexpr auto kEffects = KeyRegistry::Float("SettingsEffectsVolume");
constexpr auto kVibration = KeyRegistry::Int("SettingsVibration");
constexpr auto kMuteOnFocusLoss = KeyRegistry::Int("SettingsMuteOnFocusLoss");
constexpr auto kNotation = KeyRegistry::Int("SettingsNotation");
constexpr auto kUiScale = KeyRegistry::Int("SettingsUiScale");

// The finite test comes first because std::clamp would let a NaN through; NaN and infinities
// become full volume.
float Volume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
} // namespace

PlayerSettings PlayerSettings::Load(const engine::PreferenceStore& store) {
    PlayerSettings s;
    s.musicVolume = Volume(store.GetFloat(kMusic.key, kMusic.def));
    s.effectsVolume = Volume(store.GetFloat(kEffects.key, kEffects.def));
    s.vibration = store.GetInt(kVibration.key, kVibration.def) != 0;
    s.muteOnFocusLoss = store.GetInt(kMuteOnFocusLoss.key, kMuteOnFocusLoss.def) != 0;
    // Any stored number other than 1 means suffixes.
    s.notation = store.GetInt(kNotation.key, kNotation.def) == 1 ? Notation::Scientific : Notation::Suffixes;
    // A stored 400 becomes 150 and a stored 10 becomes 75.
    s.uiScalePercent = std::clamp(store.GetInt(kUiScale.key, kUiScale.def), kMinUiScale, kMaxUiScale);
    return s;
}

// Sets the values without flushing them; SettingsPanel::Change flushes right afterwards.
void PlayerSettings::Save(engine::PreferenceStore& store) const {
    store.SetFloat(kMusic.key, Volume(musicVolume));
    store.SetFloat(kEffects.key, Volume(effectsVolume));
    store.SetInt(kVibration.key, vibration ? 1 : 0);
    store.SetInt(kMuteOnFocusLoss.key, muteOnFocusLoss ? 1 : 0);
    store.SetInt(kNotation.key, notation == Notation::Scientific ? 1 : 0);
    store.SetInt(kUiScale.key, std::clamp(uiScalePercent, kMinUiScale, kMaxUiScale));
}
