#pragma once

#include "engine/Behaviour.h"
#include "workers/Direction.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace Helpers {

// What the bus and the brick truck share: they drive in along the coming path to
// a stop, do their work there, drive out along the going path and park at the
// start of the coming path, hidden. The speed is set when the vehicle sets off:
// twice `movingSpeed` for the whole trip when a timed booster ran then.
class RoadVehicle : public engine::Behaviour {
public:
    float movingSpeed = 10.0f;
    bool _reachToTarget = false;
    Direction direction = Direction::Coming;
    std::vector<engine::Transform*> comingPath;
    std::vector<engine::Transform*> goingPath;
    std::int32_t _pathIndex = 0;
    std::int32_t _boostFactor = 2;

    static constexpr float turnSeconds = 0.1f;

    // Drives out from the stop.
    void GotoEndPoint();

    void OnEnable() override;
    void Update() override;

protected:
    // Back at the first coming waypoint, ready for a trip.
    void Restart();
    // At the last coming waypoint; `_reachToTarget` is set before this is called.
    virtual void Arrived() = 0;
    // At the last going waypoint, already moved back to the start: hides the vehicle
    // unless the vehicle has another trip to make.
    virtual void Departed();

private:
    const std::vector<engine::Transform*>* CurrentPath() const;
    void TurnTo(const engine::Transform* waypoint);
};

} // namespace Helpers
