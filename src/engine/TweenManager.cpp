/*
 * Hands out tweens from pooled blocks, advances them on Update and takes the dead ones back. A
 * tween in use sits both in the live list, in creation order, and in a chain for its target, which
 * lets Kill and IsTweening skip the others. Killing only sets a flag; Compact unlinks and recycles
 * later, and holds off while a pass is running, because callbacks can make or kill tweens in the
 * middle of it.
 */
#include "engine/TweenManager.h"

#include <algorithm>

namespace engine {

Tween& TweenManager::Create(const void* target, std::weak_ptr<char> alive, float duration,
                            std::function<void()> begin, std::function<void(float)> apply,
                            std::function<float()> measure) {
    return Create(target, std::move(alive), duration).Bind(std::move(begin), std::move(apply), std::move(measure));
}

Tween& TweenManager::Create(const void* target, std::weak_ptr<char> alive, float duration) {
    Tween* tween = nullptr;
    if (_free.empty()) {
        _pool.push_back(std::make_unique<Tween[]>(blockSize));
        // Both lists get room for every tween in the pool, so moving tweens between them does not
        // allocate.
        _free.reserve(_pool.size() * blockSize);
        _tweens.reserve(_pool.size() * blockSize); // never more live than made
        // Pushed backwards, so the block is handed out from index 0 up.
        for (std::size_t i = blockSize; i-- > 0;) {
            _free.push_back(&_pool.back()[i]);
        }
    }
    tween = _free.back();
    _free.pop_back();
    tween->_id = _nextId++;
    tween->_target = target;
    // Read before the move below empties alive. With a token that is empty here, the tween runs
    // unwatched.
    tween->_watchesTarget = !alive.expired();
    tween->_alive = std::move(alive);
    tween->_duration = duration;
    auto found = _byTarget.find(target);
    if (found == _byTarget.end()) {
        if (_spareChains.empty()) {
            found = _byTarget.emplace(target, Chain{}).first;
        } else {
            Chains::node_type entry = std::move(_spareChains.back());
            _spareChains.pop_back();
            // An extracted map node lets its key be changed, so the entry passes to the new target
            // without a new node.
            entry.key() = target;
            entry.mapped() = Chain{};
            found = _byTarget.insert(std::move(entry)).position;
        }
    }
    Chain& chain = found->second;
    tween->_prevOfTarget = chain.last;
    if (chain.last != nullptr) {
        chain.last->_nextOfTarget = tween;
    } else {
        chain.first = tween;
    }
    chain.last = tween;
    _tweens.push_back(tween);
    return *tween;
}

TweenPath& TweenManager::PathOf(Tween& tween) {
    if (tween._path == nullptr) {
        if (_freePaths.empty()) {
            _paths.push_back(std::make_unique<TweenPath>());
            tween._path = _paths.back().get();
        } else {
            // A reused path still holds its last tween's waypoints and settings, so the caller has
            // to set them afresh.
            tween._path = _freePaths.back();
            _freePaths.pop_back();
        }
    }
    return *tween._path;
}

void TweenManager::Update(float dt, float unscaledDt) {
    ++_running;
    // Tweens made by callbacks during this pass start next frame.
    const std::size_t count = _tweens.size();
    // Goes by index, as a Create in a callback may grow the list and move its storage.
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = _tweens[i];
        if (!t->_killed) {
            t->Advance(t->_unscaled ? unscaledDt : dt);
        }
    }
    --_running;
    Compact();
}

int TweenManager::Kill(const void* target, bool complete) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return 0;
    }
    int n = 0;
    ++_running; // the chain stays linked while completions run
    // Tweens a completion makes for the same target join the chain's end and are killed too.
    for (Tween* t = it->second.first; t != nullptr; t = t->_nextOfTarget) {
        // Tweens that died earlier can still be linked here; they are not counted.
        if (!t->_killed) {
            t->Kill(complete);
            ++n;
        }
    }
    --_running;
    // Dead tweens leave the pool's live list at the next Update: no scan here.
    return n;
}

void TweenManager::KillAll(bool complete) {
    ++_running;
    // The size is read again each time round, so tweens made by completions are killed as well.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        _tweens[i]->Kill(complete);
    }
    --_running;
    Compact();
}

bool TweenManager::IsTweening(const void* target) const {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return false;
    }
    for (const Tween* t = it->second.first; t != nullptr; t = t->_nextOfTarget) {
        if (!t->_killed) {
            return true;
        }
    }
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const Tween* t) { return !t->_killed; }));
}

void TweenManager::Unlink(Tween& t) {
    // The lookup finds an entry because a target keeps its chain until its last tween is unlinked.
    // Taking b out of a, b, c links a to c.
    auto it = _byTarget.find(t._target);
    Chain& chain = it->second;
    (t._prevOfTarget != nullptr ? t._prevOfTarget->_nextOfTarget : chain.first) = t._nextOfTarget;
    (t._nextOfTarget != nullptr ? t._nextOfTarget->_prevOfTarget : chain.last) = t._prevOfTarget;
    if (chain.first == nullptr) {
        _spareChains.push_back(_byTarget.extract(it));
    }
}

void TweenManager::Compact() {
    if (_running > 0) {
        return;
    }
    // Keeps the live tweens in order; the dead go back to the pool.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween* t = _tweens[i];
        if (!t->_killed) {
            // kept never passes i, so no unread entry is overwritten: [a, dead, c] becomes [a, c].
            _tweens[kept++] = t;
            continue;
        }
        // Unlinking and returning the path come before the reset, which clears the target, links
        // and path pointer they need.
        Unlink(*t);
        if (t->_path != nullptr) {
            _freePaths.push_back(t->_path);
        }
        *t = Tween{}; // lets go of what its callbacks hold, as destroying it did
        _free.push_back(t);
    }
    _tweens.resize(kept);
}

} // namespace engine
