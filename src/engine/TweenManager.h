#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Tween.h"
#include "engine/TweenPath.h"

namespace engine {

// Runs every tween of a world, in game time unless a tween asks for unscaled time.
// Tweens are pooled and chained by target: a crew turning at every waypoint makes,
// kills and reuses tweens without touching the heap or scanning the others.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // target: what Kill(target) matches; alive: when it expires the tween stops quietly.
    Tween& Create(const void* target, std::weak_ptr<char> alive, float duration, std::function<void()> begin,
                  std::function<void(float)> apply, std::function<float()> measure = {});
    // A tween whose callbacks are set afterwards with Tween::Bind.
    Tween& Create(const void* target, std::weak_ptr<char> alive, float duration);

    // The path storage of a tween made here, lent to it until it ends.
    TweenPath& PathOf(Tween& tween);

    void Update(float dt, float unscaledDt);
    // Kills the tweens of a target; returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

private:
    // The live tweens of one target, oldest first.
    struct Chain {
        Tween* first = nullptr;
        Tween* last = nullptr;
    };

    using Chains = std::unordered_map<const void*, Chain>;

    void Compact();
    void Unlink(Tween& t);

    // Owns every tween, live or free, made a block at a time: a burst of tweens (a pile
    // of bricks growing in at once) above the most ever live at once costs one
    // allocation, not one per tween.
    static constexpr std::size_t blockSize = 64;
    std::vector<std::unique_ptr<Tween[]>> _pool;
    std::vector<Tween*> _tweens;               // live, in the order they were made
    std::vector<Tween*> _free;
    std::vector<std::unique_ptr<TweenPath>> _paths; // owns every path, lent or free
    std::vector<TweenPath*> _freePaths;
    // The chains of the targets with live tweens. A target whose last tween is gone gives
    // its entry back to `_spareChains`, and the next new target takes it: targets come and
    // go all the time (pooled effects, a crew's turns), the heap is not touched.
    Chains _byTarget;
    std::vector<Chains::node_type> _spareChains;
    std::uint64_t _nextId = 1;
    int _running = 0;
};

} // namespace engine
