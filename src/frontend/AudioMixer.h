#pragma once

#include "engine/AudioClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace frontend {

// Mixes playing clips into 16-bit stereo: one-shots that end by themselves
// and looping tracks (the background music). Knows nothing of the audio
// device, so it runs the same in tests; the device calls Mix from its thread
// under the device lock.
class AudioMixer {
public:
    explicit AudioMixer(int outputRate = 44100) : _rate(outputRate) {}

    // Returns a voice id (> 0), or 0 when the clip is empty.
    int Play(std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop,
             engine::AudioBus bus = engine::AudioBus::Effects);
    void Stop(int voice);
    void StopAll() { _voices.clear(); }
    bool IsPlaying(int voice) const;
    std::size_t Voices() const { return _voices.size(); }

    // The listener volume, 0..1, applied to everything.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return _master; }
    // Music and effects volumes, 0..1, applied to playing voices at once.
    void SetBusVolume(engine::AudioBus bus, float volume);
    float BusVolume(engine::AudioBus bus) const { return _bus[static_cast<int>(bus)]; }
    // How many times a clip of this name was started, for tests and dumps.
    std::size_t Starts(const std::string& clipName) const;
    const std::map<std::string, std::size_t, std::less<>>& AllStarts() const { return _starts; }

    // Fills `frames` stereo frames (2 × frames samples).
    void Mix(std::int16_t* out, int frames);
    int OutputRate() const { return _rate; }

private:
    struct Voice {
        int id;
        std::shared_ptr<const engine::AudioClip> clip;
        float volume;
        bool loop;
        engine::AudioBus bus;
        double position; // in clip frames
    };

    int _rate;
    float _master = 1.0f;
    float _bus[2] = {1.0f, 1.0f};
    std::map<std::string, std::size_t, std::less<>> _starts;
    int _nextId = 1;
    std::vector<Voice> _voices;
    std::vector<float> _accumulator;
};

} // namespace frontend
