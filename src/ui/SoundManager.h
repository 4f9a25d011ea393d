#pragma once

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "ui/PlayerSettings.h"

#include <array>
#include <string>

namespace engine {
class AudioSource;
}

// The game's sounds and vibration. Every sound is a clip of the game's own sound
// assets, named after its event; the frontend's mixer plays them on the effects bus,
// the background loop on the music bus, with the player's volumes.
class SoundManager : public engine::Behaviour {
public:
    // What a placed piece was made of; each sounds different.
    enum class Material { Brick, Wood, Glass };

    static SoundManager* Instance;
    SoundManager();
    ~SoundManager() override;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    // The upgrade buttons' confirmation sound.
    void PlayButtonCloseSound();
    // The short vibration of pop-ups and upgrade presses; the argument is ignored.
    void PlayVibration(int unused);
    // The coin burst's sound.
    void PlayMoneySound();
    void PlayMoney2xSound();
    void PlayTapSound();
    void PlaySpeedTapSound();
    void PlayPlaceSound(Material material);
    void PlayLevelUpSound();
    void PlayPanelSound(bool opening);
    void PlayBonusLandingSound();
    void PlayWheelTickSound();
    void PlayWheelWinSound();

    // The quick mute: the listener volume to 0, or back to 1.
    void OnSoundButtonClick();
    void OnVibrationButtonClick();
    bool IsSoundOn() const { return !_muted; }
    bool IsVibrationOn() const { return _settings.vibration; }

    // Takes the player's settings (volumes, vibration, focus muting) at once.
    void Apply(const PlayerSettings& settings);
    const PlayerSettings& Settings() const { return _settings; }

    // Several place sounds within this many seconds are heard as one: a crew of
    // 255 placing bricks would otherwise be a roar.
    static constexpr double kPlaceSoundGap = 0.05;

    engine::AudioSource* BGAudioSource = nullptr;
    engine::AudioSource* buttonClickSource = nullptr;
    engine::AudioSource* moneySource = nullptr;
    std::array<engine::AudioSource*, 3> tapTapSoundSource{};

private:
    void Shot(engine::AudioSource* source, const engine::AudioClipRef& clip);
    void ApplyListener();

    PlayerSettings _settings;
    bool _muted = false;
    bool _focusLost = false;
    int _count = 0;
    std::array<double, 3> _lastPlaced{-1.0, -1.0, -1.0};
    std::array<engine::AudioClipRef, 3> _placeClips;
    engine::AudioClipRef _tapSound, _moneySound, _speedTapSound, _bonus2XSound, _closeButtonSound;
    engine::AudioClipRef _levelUpSound, _panelOpenSound, _panelCloseSound, _bonusSound, _wheelTickSound,
        _wheelWinSound, _music;
};
