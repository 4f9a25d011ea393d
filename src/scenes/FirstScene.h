#pragma once

#include "scenes/StartupConfig.h"

namespace engine {
class World;
}

namespace scenes {

// The scene a launch opens: the service-layer root and the consent gate, in front of the
// title screen. The gate opens the singleton scene once consent is settled.
class FirstScene {
public:
    static constexpr const char* name = "FirstScene";
    static constexpr int buildIndex = 0;

    static void Build(engine::World& world, const StartupConfig& config);
};

// The loader's scene: the long-lived services (remote settings, loading overlay, memory
// guard) and the first-scene loader that opens the game scene when the settings are in.
class SingletonScene {
public:
    static constexpr const char* name = "singletonScene";
    static constexpr int buildIndex = 2;

    static void Build(engine::World& world, const StartupConfig& config);
};

} // namespace scenes
