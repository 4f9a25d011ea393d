#pragma once

#include "frontend/AudioMixer.h"

#include <SDL.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace frontend {

// The SDL audio device playing an AudioMixer. Without a sound device the game
// stays silent and says so once in the engine log.
class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    bool Open();
    bool IsOpen() const { return _device != 0; }

    // Clips by name from <asset root>/audio/<name>.wav, read once and kept.
    std::shared_ptr<const engine::AudioClip> Clip(const std::string& name);

    int Play(const std::string& name, float volume = 1.0f, bool loop = false);
    int Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop);
    void Stop(int voice);
    bool IsPlaying(int voice);
    std::size_t ActiveVoices();
    void SetMasterVolume(float volume);
    float MasterVolume();

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    AudioMixer _mixer;
    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _clips;
};

} // namespace frontend
