#pragma once

#include "buildings/MyTask.h"
#include "engine/Behaviour.h"

namespace BuildingScripts {

// Put on the building's last door-and-window item: half a second after the item
// appears (placed by a worker or by the replay of a saved game) it runs its task.
class BuildingCompleteScript : public engine::Behaviour {
public:
    MyTask task = MyTask::OpenDoor;

    void OnEnable() override;
    void PerformTask();

    static constexpr float taskDelay = 0.5f;
};

} // namespace BuildingScripts
