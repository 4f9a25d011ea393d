#pragma once

#include <glm/glm.hpp>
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
        // What should come out largest (the corners of the landmark); by default
        // all the points.
        std::vector<glm::vec3> subject;
        // Points that must not stand behind the subject's box (piles, queues, bus stops).
        std::vector<glm::vec3> visible;
    };
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 forward{0.0f, 0.0f, 1.0f};
        // How much of the area the subject spans: the larger of its width and its
        // height there, as a fraction of the area's.
        float share = 0.0f;
        // How many of the view's `visible` points the subject's box hides.
        int hidden = 0;
        bool ok = false;
    };

    static glm::vec3 Forward(float yawDegrees, float pitchDegrees);
    static Pose Fit(const std::vector<glm::vec3>& points, const View& view);
    // The way of looking, within `yawRange` degrees of `view`'s yaw and a few pitches
    // around its own, that shows the subject largest while it hides none of the
    // visible points (the fewest, when every way hides some); a turn from the authored
    // view is taken only when it gains clearly.
    static Pose Best(const std::vector<glm::vec3>& points, const View& view, float yawRange);
};
