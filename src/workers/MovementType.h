#pragma once

#include <cstdint>

// How a scenery vehicle follows its points: straight segments or a Catmull-Rom curve.
enum class MovementType : std::int32_t { Linear = 0, CatmullRom = 1 };
