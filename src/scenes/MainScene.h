#pragma once

#include "economy/Money.h"

namespace engine {
class World;
}

namespace scenes {

// The game scene: the game manager with its scene values, the saved-state and
// registry objects, the screen objects, the camera and the light. The building itself
// is loaded by the game manager.
class MainScene {
public:
    static constexpr const char* name = "Main Scene";
    static constexpr int buildIndex = 1;

    // Scene values of the game manager. The first worker is the cheapest upgrade
    // (about two bricks' pay) because more hands are what speeds a landmark up; the
    // earning upgrade follows at about three bricks and the speed upgrade at four.
    // After the first purchase every price follows the money per brick.
    static inline const Money startingEmployeeCountUpgradePrice{1000.0};
    static inline const Money startingEarningUpgradePrice{1500.0};
    static inline const Money startingSpeedUpgradePrice{2000.0};

    // The price-growth divisors start higher than the built-in 11.4 for workers and
    // speed: with 11.4 each new worker costs about as long to earn as the last one
    // took, and the first landmark (334 items) takes the simple player half an hour.
    // With these it takes about ten minutes, so an attentive player who also taps and
    // boosts finishes in five to ten. Earning keeps the built-in divisor: it is the
    // weakest upgrade and prices follow the money per brick anyway.
    static constexpr float timeToUpdateCountFactor = 45.0f;
    static constexpr float timeToUpdateSpeedFactor = 30.0f;
    // A speed purchase is worth more on long ramps: 0.25 instead of 0.1 per step,
    // still topping out at the built-in 6.0.
    static constexpr float employeeSpeedUpgradeValue = 0.25f;

    // A development build also gets the developer panel.
    static void Build(engine::World& world, bool developmentBuild = false);
};

} // namespace scenes
