#pragma once

#include "engine/Clock.h"

namespace engine {

// A clock that stands still until told otherwise.
class FakeClock final : public Clock {
public:
    explicit FakeClock(TimePoint start = TimePoint{} + std::chrono::hours(24 * 365 * 56)) : _now(start) {}

    TimePoint Now() const override { return _now; }
    void Set(TimePoint t) { _now = t; }
    void Advance(std::chrono::system_clock::duration d) { _now += d; }

private:
    TimePoint _now;
};

} // namespace engine
