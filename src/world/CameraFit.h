#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

// Where a perspective camera must stand to see a set of points, for a given way of
// looking: the nearest spot from which every point falls inside a part of the
// screen (the part the HUD leaves clear), centred in it on the looser axis.
struct CameraFit {
    struct View {
        float yawDegrees = 0.0f;   // about the vertical axis; 0 looks along +Z
        float pitchDegrees = 20.0f; // downwards
        float fieldOfView = 60.0f; // vertical, degrees
        float aspect = 9.0f / 16.0f;
        // The part of the screen to fill, in 0..1 of its width and height from the
        // bottom-left: min x, min y, max x, max y.
        glm::vec4 area{0.0f, 0.0f, 1.0f, 1.0f};
        // Fraction of the area kept free at its edges.
        float margin = 0.04f;
        // What should come out largest (the landmark's centre); by default the
        // points' centre.
        std::optional<glm::vec3> focus;
    };
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        // Depth of the focus in front of the camera: smaller shows it larger.
        float depth = 0.0f;
        bool ok = false;
    };

    static glm::vec3 Forward(float yawDegrees, float pitchDegrees);
    static Pose Fit(const std::vector<glm::vec3>& points, const View& view);
    // The best of the ways of looking within `yawRange` degrees of `view`'s yaw and a
    // few pitches around its own, preferring the authored one when others gain little.
    static Pose Best(const std::vector<glm::vec3>& points, const View& view, float yawRange);
};
