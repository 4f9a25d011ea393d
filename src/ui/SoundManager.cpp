/*
 * Awake builds the clips and the audio sources, then applies the stored settings. The Play methods
 * pick a clip and a source and pass both to Shot, while volumes go to the buses through Apply. Two
 * separate reasons for silence, the quick mute and the lost focus, meet in ApplyListener, which
 * has to run after either changes.
 */
#include "ui/SoundManager.h"

#include "economy/DataManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"

SoundManager* SoundManager::Instance = nullptr;

namespace {
// Clip lengths are only a hint for the engine's bookkeeping; the mixer plays the
// decoded sound asset of the same name.
engine::AudioClipRef Clip(const char* name, float seconds) {
    return engine::AudioClip::Make(name, seconds);
}

constexpr int kVibrationMs = 5;
constexpr float kMusicLevel = 0.5f;
constexpr float kEffectsLevel = 0.45f;
} // namespace

SoundManager::SoundManager() {
    Instance = this;
}

SoundManager::~SoundManager() {
    // A manager constructed later takes over Instance, so an older one that is destroyed
    // afterwards must leave the pointer alone.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SoundManager::Awake() {
    _moneySound = Clip("coin", 0.35f);
    _closeButtonSound = Clip("upgrade", 0.55f);
    _bonus2XSound = Clip("bonus", 0.7f);
    _tapSound = Clip("click", 0.06f);
    _speedTapSound = Clip("click", 0.06f);
    // PlayPlaceSound indexes this array with the Material value, so the order must stay brick,
    // wood, glass as in the enum.
    _placeClips = {Clip("place-brick", 0.22f), Clip("place-wood", 0.25f), Clip("place-glass", 0.5f)};
    _levelUpSound = Clip("level-up", 1.2f);
    _panelOpenSound = Clip("panel-open", 0.16f);
    _panelCloseSound = Clip("panel-close", 0.14f);
    _bonusSound = Clip("bonus", 0.7f);
    _wheelTickSound = Clip("wheel-tick", 0.035f);
    _wheelWinSound = Clip("wheel-win", 1.3f);
    _music = Clip("music", 6.86f);

    // Each source sits on its own child object of the manager, so it has its own bus and volume,
    // set before any clip is played on it.
    auto source = [this](const char* name, engine::AudioBus bus) {
        engine::GameObject& o = world().CreateObject(name);
        o.transform().SetParent(&transform(), false);
        auto& s = o.AddComponent<engine::AudioSource>();
        s.bus = bus;
        // Headroom: the loop and two or three effects at once stay below full scale.
        s.volume = bus == engine::AudioBus::Music ? kMusicLevel : kEffectsLevel;
        return &s;
    };
    BGAudioSource = source("BGAudioSource", engine::AudioBus::Music);
    BGAudioSource->clip = _music;
    BGAudioSource->loop = true;
    BGAudioSource->playOnAwake = true;
    buttonClickSource = source("ButtonClickSource", engine::AudioBus::Effects);
    moneySource = source("MoneySource", engine::AudioBus::Effects);
    for (auto*& tap : tapTapSoundSource) {
        tap = source("TapTapSoundSource", engine::AudioBus::Effects);
    }
    // Loads the player's settings here so that the bus volumes are set before Start.
    Apply(PlayerSettings::Load(DataManager::Store()));
}

void SoundManager::Start() {
    ApplyListener();
}

void SoundManager::Apply(const PlayerSettings& settings) {
    _settings = settings;
    engine::Audio& audio = engine::Audio::Of(world());
    audio.SetBusVolume(engine::AudioBus::Music, settings.musicVolume);
    audio.SetBusVolume(engine::AudioBus::Effects, settings.effectsVolume);
    // With focus muting turned off, a mute left from an earlier focus loss is dropped now;
    // otherwise the listener would stay at 0 until the next focus event.
    if (!settings.muteOnFocusLoss) {
        _focusLost = false;
    }
    ApplyListener();
}

void SoundManager::ApplyListener() {
    // Either reason alone silences everything, so regaining focus does not undo a quick mute, and
    // lifting the quick mute does not override a focus mute.
    engine::Audio::Of(world()).SetListenerVolume(_muted || _focusLost ? 0.0f : 1.0f);
}

void SoundManager::OnApplicationFocus(bool focused) {
    _focusLost = !focused && _settings.muteOnFocusLoss;
    ApplyListener();
}

// A source or clip that is still null, as before Awake, makes the call do nothing.
void SoundManager::Shot(engine::AudioSource* source, const engine::AudioClipRef& clip) {
    if (source != nullptr && clip != nullptr) {
        source->PlayOneShot(clip);
    }
}

void SoundManager::PlayButtonCloseSound() {
    Shot(moneySource, _closeButtonSound);
}

void SoundManager::PlayVibration(int /*unused*/) {
    if (_settings.vibration && Managers::GameManager::device != nullptr) {
        Managers::GameManager::device->Vibrate(kVibrationMs);
    }
}

void SoundManager::PlayMoneySound() {
    Shot(moneySource, _moneySound);
}

void SoundManager::PlayMoney2xSound() {
    Shot(moneySource, _bonus2XSound);
}

void SoundManager::PlayTapSound() {
    Shot(buttonClickSource, _tapSound);
}

void SoundManager::PlaySpeedTapSound() {
    Shot(tapTapSoundSource[static_cast<std::size_t>(_count)], _speedTapSound);
    // Takes the three sources in turn (0, 1, 2, 0), so quick taps spread over them. PlayPlaceSound
    // moves the same counter on.
    _count = (_count + 1) % static_cast<int>(tapTapSoundSource.size());
}

void SoundManager::PlayPlaceSound(Material material) {
    auto i = static_cast<std::size_t>(material);
    double now = world().time().unscaledTime;
    // A negative time means this material has not sounded yet. The time is stamped only when a
    // sound passes, so a steady stream is thinned and not silenced: after one at 1.00 s, one at
    // 1.03 s is dropped and one at 1.06 s plays. Each material has its own gap, measured in
    // unscaled time.
    if (_lastPlaced[i] >= 0.0 && now - _lastPlaced[i] < kPlaceSoundGap) {
        return;
    }
    _lastPlaced[i] = now;
    Shot(tapTapSoundSource[static_cast<std::size_t>(_count)], _placeClips[i]);
    _count = (_count + 1) % static_cast<int>(tapTapSoundSource.size());
}

void SoundManager::PlayLevelUpSound() {
    Shot(moneySource, _levelUpSound);
}

void SoundManager::PlayPanelSound(bool opening) {
    Shot(buttonClickSource, opening ? _panelOpenSound : _panelCloseSound);
}

void SoundManager::PlayBonusLandingSound() {
    Shot(moneySource, _bonusSound);
}

void SoundManager::PlayWheelTickSound() {
    Shot(buttonClickSource, _wheelTickSound);
}

void SoundManager::PlayWheelWinSound() {
    Shot(moneySource, _wheelWinSound);
}

void SoundManager::OnSoundButtonClick() {
    // Kept apart from the player's settings, so a later Apply leaves the quick mute as it is.
    _muted = !_muted;
    ApplyListener();
}

void SoundManager::OnVibrationButtonClick() {
    // Changes only the copy held here; the next Apply replaces it with the settings it is given.
    _settings.vibration = !_settings.vibration;
}
