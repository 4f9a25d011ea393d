/*
 * Reads the current time from the standard library's system clock.
 */
#pragma once

#include "engine/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

} // namespace engine
