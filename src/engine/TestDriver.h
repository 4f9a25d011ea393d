#pragma once

#include <functional>
#include <string>

#include "engine/World.h"

namespace engine {

// Drives a world frame by frame: for tests and the headless runner.
class TestDriver {
public:
    explicit TestDriver(World& world, float frameSeconds = 1.0f / 60.0f) : _world(world), _dt(frameSeconds) {}

    World& world() { return _world; }
    float FrameSeconds() const { return _dt; }

    // Builds a registered scene now.
    void LoadScene(const std::string& name);
    void StepFrames(int frames);
    void StepFrames(int frames, float dt);
    // Steps whole frames until this many game seconds have passed.
    void RunFor(double gameSeconds);
    // Steps until the condition holds; false when the frame limit is reached first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 600);

    void Pause() { _world.SendApplicationPause(true); }
    void Resume() { _world.SendApplicationPause(false); }
    void LoseFocus() { _world.SendApplicationFocus(false); }
    void GainFocus() { _world.SendApplicationFocus(true); }
    void Quit() { _world.SendApplicationQuit(); }

private:
    World& _world;
    float _dt;
};

} // namespace engine
