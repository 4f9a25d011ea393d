#pragma once

namespace engine {
class World;
}

namespace scenes {

// The world viewer's scene: a camera on the turntable, a light, and the screen with
// the landmark's title and description and the previous / next / close controls.
class WorldViewerScene {
public:
    static constexpr const char* name = "worldScene";
    static constexpr int buildIndex = 4;

    static void Build(engine::World& world);
};

} // namespace scenes
