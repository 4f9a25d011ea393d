#pragma once

#include <cstdint>

namespace Managers {

// What a worker is doing; each value has its own per-frame step.
enum class State : std::int32_t { Forward = 0, Backward = 1, BrickPlacing = 2, Exit = 3, None = 4 };

} // namespace Managers
