/*
 * Steps the world one frame at a time by a fixed frame length or a given one, so each frame runs
 * before the call returns.
 */
#include "engine/TestDriver.h"

#include "engine/SceneManager.h"

namespace engine {

void TestDriver::LoadScene(const std::string& name) { _world.scenes().LoadImmediately(name); }

void TestDriver::StepFrames(int frames) { StepFrames(frames, _dt); }

void TestDriver::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        _world.Step(dt);
    }
}

void TestDriver::RunFor(double gameSeconds) {
    // The tiny tolerance keeps rounding in the summed frame times from costing an extra frame.
    const double end = _world.time().time + gameSeconds - 1e-9;
    // With time frozen game time never advances; bound the loop by frames.
    const long long limit = static_cast<long long>(gameSeconds / _dt) * 4 + 4;
    // Running 2 seconds at 0.5 per frame allows 4 * 4 + 4 = 20 frames.
    for (long long i = 0; _world.time().time < end && i < limit; ++i) {
        _world.Step(_dt);
    }
}

bool TestDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        _world.Step(_dt);
    }
    // The last step may have met the condition.
    return condition();
}

} // namespace engine
