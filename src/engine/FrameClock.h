#pragma once

namespace engine {

// Turns wall-clock time into whole logic frames of a fixed length. After a
// stall it catches up at most maxCatchUp frames and drops the rest.
class FrameClock {
public:
    explicit FrameClock(double frameSeconds = 1.0 / 60.0, int maxCatchUp = 4)
        : _frame(frameSeconds), _maxCatchUp(maxCatchUp) {}

    // Adds elapsed wall time; returns how many frames to run now.
    int Advance(double wallSeconds);
    double FrameSeconds() const { return _frame; }
    void SetFrameSeconds(double seconds) { _frame = seconds > 0.0 ? seconds : _frame; }

private:
    double _frame;
    int _maxCatchUp;
    double _accumulated = 0.0;
};

} // namespace engine
