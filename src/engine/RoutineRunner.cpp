#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace engine {

namespace {
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) {
        h = h.promise().child;
    }
    return h;
}
} // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& e : _entries) {
        if (e->root) {
            e->root.destroy();
        }
    }
}

std::uint64_t RoutineRunner::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    entry->owner = &owner;
    entry->alive = WeakRef<Component>(static_cast<Component*>(&owner));
    entry->root = routine.Release();
    entry->root.promise().world = &_world;
    Routine::Handle root = entry->root;
    std::uint64_t id = entry->id;
    _entries.push_back(std::move(entry));
    ++_running;
    root.resume();
    --_running;
    Sweep();
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->id == id; });
    return it == _entries.end() ? 0 : id;
}

void RoutineRunner::Stop(std::uint64_t id) {
    for (auto& e : _entries) {
        if (e->id == id) {
            e->stopped = true;
        }
    }
    Sweep();
}

void RoutineRunner::StopAll(const Behaviour& owner) {
    for (auto& e : _entries) {
        if (e->owner == &owner) {
            e->stopped = true;
        }
    }
    Sweep();
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->stopped; }));
}

std::size_t RoutineRunner::CountFor(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [&](const auto& e) { return !e->stopped && e->owner == &owner; }));
}

bool RoutineRunner::Due(Routine::Handle leaf, bool endOfFrame) const {
    const auto& p = leaf.promise();
    const Time& t = _world.time();
    if (endOfFrame) {
        return p.wait == Routine::WaitKind::EndOfFrame;
    }
    if (t.frameCount <= p.suspendFrame) {
        return false;
    }
    switch (p.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame:
        return true;
    case Routine::WaitKind::GameSeconds:
        return t.time >= p.resumeAt;
    case Routine::WaitKind::RealSeconds:
        return t.realtimeSinceStartup >= p.resumeAt;
    case Routine::WaitKind::Until:
        return p.until && p.until();
    case Routine::WaitKind::EndOfFrame:
    case Routine::WaitKind::Child:
        return false;
    }
    return false;
}

void RoutineRunner::Pass(bool endOfFrame) {
    ++_running;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = _entries[i].get();
        if (e->stopped || !e->alive.Alive() || e->root.done()) {
            continue;
        }
        Routine::Handle leaf = Leaf(e->root);
        if (Due(leaf, endOfFrame)) {
            leaf.promise().wait = Routine::WaitKind::None;
            leaf.resume();
        }
    }
    --_running;
    Sweep();
}

void RoutineRunner::RunFrame() { Pass(false); }

void RoutineRunner::RunEndOfFrame() { Pass(true); }

void RoutineRunner::Sweep() {
    if (_running > 0) {
        return;
    }
    // Destroying a frame may run destructors that stop other routines; collect first.
    std::vector<Routine::Handle> dead;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [&](const auto& e) {
                                      bool gone = e->stopped || !e->alive.Alive() || e->root.done();
                                      if (gone) {
                                          dead.push_back(e->root);
                                      }
                                      return gone;
                                  }),
                   _entries.end());
    ++_running;
    for (auto h : dead) {
        h.destroy();
    }
    --_running;
}

} // namespace engine
