/*
 * Schedules its task whenever the component is enabled and runs it after taskDelay; opening the
 * door goes through the building manager, if there is one.
 */
#include "buildings/BuildingCompleteScript.h"

#include "buildings/BuildingManagerScript.h"
#include "engine/Log.h"

#include <string>

namespace BuildingScripts {

void BuildingCompleteScript::OnEnable() {
    Invoke("PerformTask", taskDelay, [this] { PerformTask(); });
}

void BuildingCompleteScript::PerformTask() {
    switch (task) {
    case MyTask::OpenDoor:
        if (BuildingManagerScript::Instance != nullptr) {
            BuildingManagerScript::Instance->OpenDoor();
        }
        return;
    // Does nothing, but the case keeps this value from being logged as unknown.
    case MyTask::ShowParticle:
        return;
    }
    engine::CrashLog().Error("Exception occur at BuildingCompleteScript PerformTask unknown task " +
                             std::to_string(static_cast<int>(task)));
}

} // namespace BuildingScripts
