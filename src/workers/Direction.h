#pragma once

#include <cstdint>

// Whether a bus, truck or the VIP vehicle drives towards the site or away from it.
enum class Direction : std::int32_t { Coming = 0, Going = 1 };
