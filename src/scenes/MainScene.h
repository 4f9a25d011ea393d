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

    static void Build(engine::World& world);
};

} // namespace scenes
