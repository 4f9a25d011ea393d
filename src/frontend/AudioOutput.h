#pragma once

#include <SDL.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "frontend/AudioMixer.h"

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
    std::shared_ptr<const engine::PcmSound> Clip(const std::string& name);

    int Play(const std::string& name, float volume = 1.0f, bool loop = false);
    void Stop(int voice);
    void SetMasterVolume(float volume);

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    AudioMixer _mixer;
    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<const engine::PcmSound>, std::less<>> _clips;
};

} // namespace frontend
