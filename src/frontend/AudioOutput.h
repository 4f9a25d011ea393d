#pragma once

#include "frontend/AudioMixer.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <vector>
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
    // Mixes without a device, only when Advance is called: runs follow the
    // game's clock, so a dump of the same run is the same sound.
    void OpenSink(int rate = 44100);
    bool IsOpen() const { return _device != 0 || _sink; }
    // Mixes `seconds` of sound (sink only; a device pulls on its own).
    void Advance(double seconds);
    // Writes everything mixed from now on to a 16-bit stereo WAV file; the
    // file is complete once the output closes. False when it cannot be created.
    bool DumpTo(const std::filesystem::path& wav);
    // Starts of a clip by name since the output opened.
    std::size_t Starts(const std::string& clipName);
    std::map<std::string, std::size_t, std::less<>> AllStarts();

    // Clips by name from <asset root>/audio/<name>.wav, read once and kept.
    std::shared_ptr<const engine::AudioClip> Clip(const std::string& name);

    int Play(const std::string& name, float volume = 1.0f, bool loop = false);
    int Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop,
             engine::AudioBus bus = engine::AudioBus::Effects);
    void Stop(int voice);
    bool IsPlaying(int voice);
    std::size_t ActiveVoices();
    void SetMasterVolume(float volume);
    float MasterVolume();
    void SetBusVolume(engine::AudioBus bus, float volume);
    float BusVolume(engine::AudioBus bus);

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    void MixOut(std::int16_t* out, int frames);
    void FinishDump();
    // Holds the device lock (if there is a device) while the mixer is used.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : _device(device) {
            if (_device != 0) {
                SDL_LockAudioDevice(_device);
            }
        }
        ~Lock() {
            if (_device != 0) {
                SDL_UnlockAudioDevice(_device);
            }
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID _device;
    };

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    bool _sink = false;
    double _owed = 0.0; // sink frames not mixed yet
    std::vector<std::int16_t> _sinkBuffer;
    std::ofstream _dump;
    std::uint64_t _dumpFrames = 0;
    AudioMixer _mixer;
    std::filesystem::path _root;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> _clips;
};

} // namespace frontend
