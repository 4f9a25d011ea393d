#pragma once

#include "engine/Behaviour.h"
#include "world/CameraFit.h"

#include <glm/glm.hpp>
#include <vector>

namespace BuildingScripts {
class BuildingManagerScript;
}
namespace UiScripts {
class HudLayout;
}

// Keeps the game camera on the whole site: the landmark as it will stand when
// finished, its brick piles, the queues and the workers' routes, and where the buses
// stop with the road they arrive on, all inside the part of the screen the HUD
// leaves clear. It looks from about where the landmark's authored viewpoint looks,
// turned a little when that shows the site much larger, and fits again when the
// window changes shape or the HUD moves.
class SiteFraming : public engine::Behaviour {
public:
    UiScripts::HudLayout* hud = nullptr;
    // How far a turn away from the authored viewpoint may go: all the way round, so
    // that a small landmark on a long site can be seen with the site behind it.
    float yawRange = 180.0f;
    // A bus is in view no later than this after it sets off: the road from there to
    // its stop is part of the site.
    static constexpr float firstSightSeconds = 1.75f;

    struct Site {
        std::vector<glm::vec3> points; // empty until the building has registered
        std::vector<glm::vec3> landmark; // the corners of the landmark's box
        std::vector<glm::vec3> keepVisible; // piles, queue ends, bus stops: never behind it
    };
    // The site of the building now on screen.
    static Site SiteOf(const BuildingScripts::BuildingManagerScript& manager);
    bool Framed() const { return _framedFor != nullptr; }

    void LateUpdate() override;

private:
    void Apply();

    const BuildingScripts::BuildingManagerScript* _framedFor = nullptr;
    Site _site;
    CameraFit::View _view;
    glm::ivec2 _screen{0};
    glm::vec4 _area{0.0f};
};
