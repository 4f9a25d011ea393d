#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

// A tap on an object of the 3D world as a player makes it: a pointer press and, a frame
// later, its release at the point of the screen where the object's tap box shows. The
// engine's pointer routing then casts its ray from the camera there, exactly as for a
// finger, so whatever stands in front (a panel, another object) takes the tap instead.
class WorldTap {
public:
    // The screen point for the object at `path` (a world object's name path, as
    // world.Find takes it), or nothing with the reason in `why`: no such active object,
    // no tap box, behind the camera or off the screen, or hidden behind a panel or
    // another object there.
    static std::optional<glm::vec2> PointFor(engine::World& world, const std::string& path, std::string& why);

    // Starts a tap at `at`; Step after each frame finishes it (the release goes in
    // after the press's frame). Done once the release has been stepped.
    void Start(engine::World& world, const glm::vec2& at);
    void Step(engine::World& world);
    bool Busy() const { return _phase != Phase::Idle; }

private:
    enum class Phase { Idle, Pressed, Released };
    Phase _phase = Phase::Idle;
    glm::vec2 _at{0.0f};
};

} // namespace app
