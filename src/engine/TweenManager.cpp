/*
 * Owns the tweens of a world and advances them once per Update. Callbacks run in the middle of a
 * pass and may create or kill tweens, so a killed tween is just flagged and stays in the list.
 * Compact removes flagged tweens when no pass is running.
 */
#include "engine/TweenManager.h"

#include <algorithm>

namespace engine {

Tween& TweenManager::Create(const void* target, std::weak_ptr<char> alive, float duration,
                            std::function<void()> begin, std::function<void(float)> apply,
                            std::function<float()> measure) {
    auto tween = std::make_unique<Tween>();
    tween->_id = _nextId++;
    tween->_target = target;
    // A handle that is empty or expired at creation means the tween is not tied to a lifetime;
    // otherwise it would stop on its first step.
    tween->_watchesTarget = !alive.expired();
    tween->_alive = std::move(alive);
    tween->_duration = duration;
    tween->_begin = std::move(begin);
    tween->_apply = std::move(apply);
    tween->_measure = std::move(measure);
    Tween& ref = *tween;
    _tweens.push_back(std::move(tween));
    return ref;
}

void TweenManager::Update(float dt, float unscaledDt) {
    // A counter rather than a flag, because a callback can call Kill and nest one pass in another.
    ++_running;
    // Tweens made by callbacks during this pass start next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = _tweens[i].get();
        if (!t->_killed) {
            t->Advance(t->_unscaled ? unscaledDt : dt);
        }
    }
    --_running;
    Compact();
}

int TweenManager::Kill(const void* target, bool complete) {
    int n = 0;
    ++_running;
    // The size is read again each round, so a matching tween made by a completion callback is
    // killed too.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween* t = _tweens[i].get();
        if (!t->_killed && t->_target == target) {
            t->Kill(complete);
            ++n;
        }
    }
    --_running;
    Compact();
    return n;
}

void TweenManager::KillAll(bool complete) {
    ++_running;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        _tweens[i]->Kill(complete);
    }
    --_running;
    Compact();
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& t) { return !t->_killed && t->_target == target; });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->_killed; }));
}

void TweenManager::Compact() {
    if (_running > 0) {
        return;
    }
    // This destroys the tweens, and references returned by Create end here.
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->_killed; }),
                  _tweens.end());
}

} // namespace engine
