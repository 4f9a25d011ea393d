#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

// A landmark set out for looking at, not for building: every ornament shown, the
// scaffolding, piles and site vehicles hidden, every behaviour of the tree removed
// (its managers, crews, paths and any landmark's own scripts, present or future), so
// that only its pieces remain, fully built. The world viewer and the card pictures
// both show a landmark this way.
class LandmarkStage {
public:
    struct View {
        glm::vec3 camera{0.0f, 14.0f, -26.0f}; // the landmark's authored viewpoint
        glm::vec3 pivot{0.0f};                 // the turntable's centre
        bool framed = false;                   // false when the asset names neither
    };

    // Call on the inactive tree the building loader hands over, before activating it.
    static View Strip(engine::GameObject& building);
    // Sets an empty world for a picture of the asset: the landmark stripped and active,
    // a main camera at its viewpoint facing its pivot, and a light. False with `error`
    // when the asset cannot be loaded.
    static bool Set(engine::World& world, const std::filesystem::path& assetFile, std::string& error);
};
