#pragma once

#include "engine/WeakRef.h"

#include <vector>

namespace engine {
class Component;
class World;
} // namespace engine

namespace frontend {

class AudioOutput;

// Voices what the world's audio sources asked for since the last frame:
// plays (clips with samples as they are, others by name from the sound
// assets), stops, and the listener volume. A source's main clip restarts on
// Play; Stop and the source's destruction silence everything it started.
class AudioPump {
public:
    void Pump(engine::World& world, AudioOutput& out);

private:
    struct Voices {
        engine::WeakRef<engine::Component> source;
        int main = 0;
        std::vector<int> shots;
    };
    Voices& For(engine::Component* source);
    void Silence(Voices& v, AudioOutput& out);

    std::vector<Voices> _sources;
};

} // namespace frontend
