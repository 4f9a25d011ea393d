#pragma once

namespace Helpers {

// What a booster timer tells the one who runs the boosters (the game manager).
class BoosterOwner {
public:
    virtual ~BoosterOwner() = default;
    // A timer started: timed boosting is on.
    virtual void SetIsBoostEnable(bool enable) = 0;
    // A timer ran out; boosterToAdd is the factor it carried.
    virtual void RemoveBooster(float boosterToAdd) = 0;
};

} // namespace Helpers
