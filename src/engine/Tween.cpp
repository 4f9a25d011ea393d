/*
 * Moves one tween through its delay, its legs and its end. The manager's Update calls Advance; the
 * first call past the delay runs Begin, and progress between 0 and 1 goes through the ease into
 * the apply callback. A killed flag, not destruction, marks the end.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Tween::Begin() {
    _started = true;
    if (_begin) {
        _begin();
    }
    // Until here _duration holds a speed: 10 units at 4 units per second become 2.5 seconds. Zero
    // speed or no measure gives 0, which ends the tween at once.
    if (_speedBased) {
        float distance = _measure ? _measure() : 0.0f;
        _duration = _duration > 0.0f ? distance / _duration : 0.0f;
    }
}

float Tween::ProgressAtEnd() const {
    // A yoyo that ran an even number of legs ends where it started.
    if (_loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0) {
        return 0.0f;
    }
    return 1.0f;
}

void Tween::Finish() {
    _apply(Evaluate(_ease, ProgressAtEnd()));
    _killed = true;
    if (_onComplete) {
        // The tween is already marked killed, so a callback that kills it again changes nothing.
        auto call = std::move(_onComplete);
        call();
    }
}

void Tween::Kill(bool complete) {
    if (_killed) {
        return;
    }
    if (complete) {
        // A tween killed during its delay has not captured its start values yet.
        if (!_started) {
            Begin();
        }
        Finish();
    }
    _killed = true;
}

Tween& Tween::Bind(std::function<void()> begin, std::function<void(float)> apply, std::function<float()> measure) {
    _begin = std::move(begin);
    _apply = std::move(apply);
    _measure = std::move(measure);
    return *this;
}

bool Tween::Advance(float dt) {
    if (_watchesTarget && _alive.expired()) {
        _killed = true;
        return false;
    }
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) {
            return true;
        }
        // With delay 0.5, 0.48 already waited and dt 0.1, the surplus 0.08 moves the tween in this
        // same frame.
        dt = _delayElapsed - _delay;
    }
    if (!_started) {
        Begin();
    }
    _elapsed += dt;
    if (_duration <= 0.0f) {
        Finish();
        return false;
    }
    // With legs left to run, duration 1 and elapsed 1.3 leave the second leg at 0.3, which a yoyo
    // plays as 0.7.
    while (_elapsed >= _duration) {
        ++_loopsDone;
        if (_loops > 0 && _loopsDone >= _loops) {
            Finish();
            return false;
        }
        _elapsed -= _duration;
    }
    float t = _elapsed / _duration;
    if (_loopType == LoopType::Yoyo && (_loopsDone % 2) == 1) {
        t = 1.0f - t;
    }
    _apply(Evaluate(_ease, t));
    if (_onUpdate) {
        _onUpdate();
    }
    return !_killed;
}

} // namespace engine
