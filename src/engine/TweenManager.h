#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// Runs every tween of a world, in game time unless a tween asks for unscaled time.
class TweenManager {
public:
    // target: what Kill(target) matches; alive: when it expires the tween stops quietly.
    Tween& Create(const void* target, std::weak_ptr<char> alive, float duration, std::function<void()> begin,
                  std::function<void(float)> apply, std::function<float()> measure = {});

    void Update(float dt, float unscaledDt);
    // Kills the tweens of a target; returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

private:
    void Compact();

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::uint64_t _nextId = 1;
    int _running = 0;
};

} // namespace engine
