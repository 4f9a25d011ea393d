#pragma once

#include "economy/RoundTripTime.h"
#include "engine/Clock.h"

#include <chrono>

namespace app {

// The system's wall clock, moved on by the time a windowed script's relaunches spent
// away, so that a fresh launch in the same window finds that much time gone.
class AwayClock final : public engine::Clock {
public:
    TimePoint Now() const override {
        return std::chrono::system_clock::now() + std::chrono::round<TimePoint::duration>(_away);
    }
    void MoveOn(double seconds) { _away += std::chrono::duration<double>(seconds); }
    // The device's boot clock moved on by the same time, as it runs on while the game is away.
    RoundTripTime::BootReading BootNow() const {
        RoundTripTime::BootReading boot = RoundTripTime::SystemBootNow();
        boot.sinceBoot += std::chrono::round<RoundTripTime::Ticks>(_away);
        return boot;
    }

private:
    std::chrono::duration<double> _away{0.0};
};

} // namespace app
