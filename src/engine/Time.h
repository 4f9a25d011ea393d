#pragma once

#include <cstdint>

namespace engine {

// Frame time of one world. Game time is scaled by timeScale (0 freezes it);
// "real" time is the unscaled sum of frame times, so that tests and the
// headless runner stay deterministic.
struct Time {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double time = 0.0;                 // game seconds since the world began
    double unscaledTime = 0.0;         // unscaled seconds since the world began
    double realtimeSinceStartup = 0.0; // same clock as unscaledTime
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    // True while the LateUpdate pass runs: what starts then moves from the next frame on.
    bool inLateUpdate = false;
};

} // namespace engine
