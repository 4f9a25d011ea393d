#pragma once

namespace engine {

class World;

// The global volume of what the player hears, per world.
class AudioListener {
public:
    static float Volume(World& world);
    static void SetVolume(World& world, float volume);
};

} // namespace engine
