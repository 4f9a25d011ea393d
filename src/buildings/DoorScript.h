#pragma once

#include "engine/Behaviour.h"

#include <cstdint>

namespace BuildingScripts {

// One door of the building: it swings open about the vertical axis when the building
// is finished and closes once the crew is inside.
class DoorScript : public engine::Behaviour {
public:
    std::int32_t angle = 90;

    void OpenDoor();
    void CloseDoor();

    static constexpr float swingSeconds = 0.5f;
};

} // namespace BuildingScripts
