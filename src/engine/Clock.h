#pragma once

#include <chrono>

namespace engine {

// Wall-clock time, behind an interface so that tests can set the date.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
};

} // namespace engine
