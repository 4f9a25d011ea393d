#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
struct TweenPath;

// One running interpolation. Made by the TweenManager or the Do... helpers;
// the reference stays valid while the tween is alive.
class Tween {
public:
    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        _delay = seconds;
        return *this;
    }
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        _loops = loops == 0 ? 1 : loops;
        _loopType = type;
        return *this;
    }
    // The duration given at creation is a speed in units per second.
    Tween& SetSpeedBased(bool on = true) {
        _speedBased = on;
        return *this;
    }
    // Runs on unscaled time (keeps going at time scale 0).
    Tween& SetUnscaled(bool on = true) {
        _unscaled = on;
        return *this;
    }
    Tween& OnComplete(std::function<void()> call) {
        _onComplete = std::move(call);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> call) {
        _onUpdate = std::move(call);
        return *this;
    }

    std::uint64_t Id() const { return _id; }
    bool IsAlive() const { return !_killed; }
    float Duration() const { return _duration; }
    float Elapsed() const { return _elapsed; }
    // Stops the tween; with complete it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Sets the callbacks of a tween made without them, so that they can keep their
    // start and end values in `values` of this very tween.
    Tween& Bind(std::function<void()> begin, std::function<void(float)> apply, std::function<float()> measure = {});

    // Room for a helper's start and end values: kept here, a turn or a move needs no
    // allocation of its own, and its callbacks capture two pointers (small enough for
    // std::function to hold without the heap).
    std::array<glm::vec4, 3> values{};

private:
    friend class TweenManager;
    void Begin();
    // Returns false once finished.
    bool Advance(float dt);
    void Finish();
    float ProgressAtEnd() const;

    std::uint64_t _id = 0;
    const void* _target = nullptr;
    std::weak_ptr<char> _alive;
    bool _watchesTarget = false;
    float _duration = 0.0f;
    float _delay = 0.0f;
    float _elapsed = 0.0f;
    float _delayElapsed = 0.0f;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    int _loopsDone = 0;
    LoopType _loopType = LoopType::Restart;
    bool _speedBased = false;
    bool _unscaled = false;
    bool _started = false;
    bool _killed = false;
    std::function<void()> _begin;      // captures start values
    std::function<float()> _measure;   // distance, for speed-based tweens
    std::function<void(float)> _apply; // eased progress
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    // The tweens of the same target, oldest first (kept by the TweenManager).
    Tween* _prevOfTarget = nullptr;
    Tween* _nextOfTarget = nullptr;
    // A path tween's waypoints and path, lent by the TweenManager while it lives.
    TweenPath* _path = nullptr;
};

} // namespace engine
