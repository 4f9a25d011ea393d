#pragma once

#include "engine/Behaviour.h"
#include "engine/Path.h"
#include "workers/MovementType.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Transform;
}

// Scenery traffic: each time it is shown it drives once along its points, from its
// start point, in `_vehicleSpeed` seconds, facing the way it goes, and hides at the end.
class Vehicle : public engine::Behaviour {
public:
    MovementType _movementType = MovementType::Linear;
    engine::PathType _pathType = engine::PathType::Linear;
    std::vector<engine::Transform*> pathTrans;
    std::vector<glm::vec3> path;
    engine::Transform* startPoint = nullptr;
    // The length of one trip in seconds.
    float _vehicleSpeed = 7.0f;

    static constexpr int samplesPerSegment = 10;

    void Awake() override;
    void OnEnable() override;

protected:
    // Starts one trip; `hideAtEnd` hides the vehicle when it arrives.
    void Drive(float seconds, bool hideAtEnd);
    // The path kind from the authored movement type; false for a value out of range.
    bool TakeMovementType();
};

// The scenery helicopter: the same flight on a curve of eight seconds, after which
// it stays where it arrived.
class heliCaptor : public Vehicle {
public:
    static constexpr float flightSeconds = 8.0f;

    void Awake() override;
    void OnEnable() override;
};
