/*
 * Opens the SDL device, lets its callback pull sound from the mixer, and loads clips by name on
 * demand. SDL runs Callback on its audio thread with the device locked, so the play, stop, query
 * and volume methods take the same lock around the mixer. The callback does not touch the clip
 * cache, which has no lock. Until Open succeeds _device is 0: plays return 0, volume changes are
 * dropped and queries report 0 or false.
 */
#include "frontend/AudioOutput.h"

#include "engine/AssetService.h"
#include "engine/Log.h"

namespace frontend {

AudioOutput::~AudioOutput() {
    // Closing the device ends the callback, which must happen while _mixer still exists.
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::Open() {
    // Set before SDL can fail, so Clip has its root even on a machine without sound.
    _root = engine::AssetService::FindDefaultRoot();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::EngineLog().Warning(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    // Kept apart from _device: when the device fails to open, the destructor must still quit the
    // subsystem.
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        engine::EngineLog().Warning(std::string("No audio device: ") + SDL_GetError());
        return false;
    }
    // The device starts out paused, so the mixer can be replaced without the lock; unpausing has
    // to come after.
    _mixer = AudioMixer(have.freq);
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    // A stereo frame is 2 channels of 2 bytes, so 4096 bytes ask for 1024 frames.
    out->_mixer.Mix(reinterpret_cast<std::int16_t*>(stream), bytes / 4);
}

std::shared_ptr<const engine::AudioClip> AudioOutput::Clip(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) {
        return it->second;
    }
    std::shared_ptr<const engine::AudioClip> clip;
    auto result = engine::AssetService::ReadFile(name, _root / "audio" / (name + ".wav"));
    if (result.Ok() && result.asset->AsAudio() != nullptr) {
        const engine::PcmSound& pcm = *result.asset->AsAudio();
        auto decoded = std::make_shared<engine::AudioClip>();
        decoded->name = name;
        decoded->channels = pcm.channels;
        decoded->sampleRate = pcm.sampleRate;
        decoded->samples = pcm.samples;
        clip = std::move(decoded);
    } else {
        engine::EngineLog().Warning("Sound \"" + name + "\" not found: " + result.error);
    }
    // A failed load is cached as null too, so a missing sound is looked up and logged once.
    _clips[name] = clip;
    return clip;
}

int AudioOutput::Play(const std::string& name, float volume, bool loop) {
    return Play(Clip(name), volume, loop);
}

int AudioOutput::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop) {
    if (_device == 0 || clip == nullptr) {
        return 0;
    }
    SDL_LockAudioDevice(_device);
    int id = _mixer.Play(clip, volume, loop);
    SDL_UnlockAudioDevice(_device);
    return id;
}

void AudioOutput::Stop(int voice) {
    if (_device != 0) {
        SDL_LockAudioDevice(_device);
        _mixer.Stop(voice);
        SDL_UnlockAudioDevice(_device);
    }
}

bool AudioOutput::IsPlaying(int voice) {
    if (_device == 0 || voice == 0) {
        return false;
    }
    SDL_LockAudioDevice(_device);
    bool playing = _mixer.IsPlaying(voice);
    SDL_UnlockAudioDevice(_device);
    return playing;
}

std::size_t AudioOutput::ActiveVoices() {
    if (_device == 0) {
        return 0;
    }
    SDL_LockAudioDevice(_device);
    std::size_t n = _mixer.Voices();
    SDL_UnlockAudioDevice(_device);
    return n;
}

float AudioOutput::MasterVolume() {
    if (_device == 0) {
        return 0.0f;
    }
    SDL_LockAudioDevice(_device);
    float v = _mixer.MasterVolume();
    SDL_UnlockAudioDevice(_device);
    return v;
}

void AudioOutput::SetMasterVolume(float volume) {
    if (_device != 0) {
        SDL_LockAudioDevice(_device);
        _mixer.SetMasterVolume(volume);
        SDL_UnlockAudioDevice(_device);
    }
}

} // namespace frontend
