#pragma once

#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/RingBuffer.h"
#include "engine/WeakRef.h"
#include "engine/WorldSystem.h"

namespace engine {

class AudioSource;
class Component;
class World;

// One thing the audio sources asked for, in order.
struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::uint64_t id = 0;        // increasing per world
    WeakRef<Component> source;   // the AudioSource (gone when destroyed)
    std::string clipName;        // empty for Stop
    AudioClipRef clip;
    float volume = 1.0f;         // source volume × one-shot scale, before the listener volume
    bool loop = false;
    bool oneShot = false;
    AudioBus bus = AudioBus::Effects;
    std::int64_t frame = 0;
    double time = 0.0;           // unscaled seconds
};

// The audio of one world: the listener volume and the record of every play
// and stop. Tests read the history; the frontend's mixer takes the pending
// events each frame and voices them.
class Audio : public WorldSystem {
public:
    static Audio& Of(World& world);

    explicit Audio(World& world) : _world(world) {}

    // The global volume every sound is multiplied by (0 = silent), 0..1.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    // The volume of one bus (music or effects), 0..1, applied on top of the listener's.
    float BusVolume(AudioBus bus) const { return _busVolume[static_cast<int>(bus)]; }
    void SetBusVolume(AudioBus bus, float volume);

    // The newest events, oldest first (bounded so a long run does not grow).
    const RingBuffer<AudioEvent>& History() const { return _history; }
    std::size_t PlayCount(const std::string& clipName) const;
    void ClearHistory() { _history.clear(); }
    // Events since the previous call, for the mixer.
    std::vector<AudioEvent> TakePending();

    // Called by AudioSource.
    void RecordPlay(AudioSource& source, const AudioClipRef& clip, float volume, bool loop, bool oneShot);
    void RecordStop(AudioSource& source);

    static constexpr std::size_t kHistoryLimit = 4096;

private:
    void Record(AudioEvent e);

    World& _world;
    float _listenerVolume = 1.0f;
    float _busVolume[2] = {1.0f, 1.0f};
    // Rings, not queues: the record of a long run reuses its slots instead of
    // allocating for every sound played.
    RingBuffer<AudioEvent> _history{kHistoryLimit};
    RingBuffer<AudioEvent> _pending{kHistoryLimit};
    std::uint64_t _nextId = 1;
};

} // namespace engine
