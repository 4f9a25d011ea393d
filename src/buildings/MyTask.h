#pragma once

#include <cstdint>

namespace BuildingScripts {

// What a building's last item does once it is shown.
enum class MyTask : std::int32_t { OpenDoor = 0, ShowParticle = 1 };

} // namespace BuildingScripts
