/*
 * Drives coroutines in passes. Each entry pairs the root frame it owns with a cached leaf, the
 * innermost nested routine, which is the one that gets resumed. Start runs a routine to its first
 * wait; later passes ask Due, resume the leaf and let Refresh copy the new wait back. Stopping
 * only marks an entry: Sweep destroys the frames, and it does nothing while _running is above
 * zero, so indexes and frames stay valid under a running routine.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace engine {

namespace {
// Follows the child links down to the routine that is really waiting; a root without a child is
// its own leaf.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child) {
        h = h.promise().child;
    }
    return h;
}
} // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& e : _entries) {
        if (e.root) {
            e.root.destroy();
        }
    }
}

void RoutineRunner::Refresh(Entry& e) {
    // A finished root keeps its old leaf handle, which Pass does not use because it checks done()
    // first.
    if (e.root.done()) {
        e.wait = Routine::WaitKind::None;
        return;
    }
    e.leaf = Leaf(e.root);
    const auto& p = e.leaf.promise();
    e.wait = p.wait;
    e.resumeAt = p.resumeAt;
    e.suspendFrame = p.suspendFrame;
}

std::uint64_t RoutineRunner::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    Entry entry;
    entry.id = _nextId++;
    entry.owner = &owner;
    entry.root = routine.Release();
    entry.root.promise().world = &_world;
    Routine::Handle root = entry.root;
    const std::uint64_t id = entry.id;
    // The routine may start others while it runs, and growing _entries can move its elements. The
    // index stays right because Sweep erases nothing while _running is above zero.
    const std::size_t index = _entries.size();
    _entries.push_back(entry);
    ++_running;
    root.resume();
    --_running;
    Refresh(_entries[index]);
    // Read before Sweep, which may erase this entry and shift the rest.
    const bool finished = _entries[index].root.done();
    Sweep();
    return finished ? 0 : id;
}

// A routine that stops itself runs on to its next wait, since its frame is destroyed only once no
// pass is active.
void RoutineRunner::Stop(std::uint64_t id) {
    for (auto& e : _entries) {
        if (e.id == id) {
            e.stopped = true;
        }
    }
    Sweep();
}

void RoutineRunner::StopAll(const Behaviour& owner) {
    bool any = false;
    for (auto& e : _entries) {
        if (e.owner == &owner && !e.stopped) {
            e.stopped = true;
            any = true;
        }
    }
    if (any) {
        Sweep();
    }
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e.stopped && !e.root.done(); }));
}

std::size_t RoutineRunner::CountFor(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const auto& e) {
        return !e.stopped && e.owner == &owner && !e.root.done();
    }));
}

bool RoutineRunner::Due(const Entry& e, bool endOfFrame) const {
    const Time& t = _world.time();
    if (endOfFrame) {
        return e.wait == Routine::WaitKind::EndOfFrame;
    }
    // With suspendFrame 7, nothing is due before frame 8, even if its time is already up. The
    // end-of-frame case above skips this test, so such a wait can end in the frame it began.
    if (t.frameCount <= e.suspendFrame) {
        return false;
    }
    switch (e.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame:
        return true;
    case Routine::WaitKind::GameSeconds:
        return t.time >= e.resumeAt;
    case Routine::WaitKind::RealSeconds:
        return t.realtimeSinceStartup >= e.resumeAt;
    case Routine::WaitKind::Until: {
        const auto& until = e.leaf.promise().until;
        // An empty function never becomes due.
        return until && until();
    }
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
        // Entries may be added while a routine runs: index afresh each time.
        if (_entries[i].stopped || _entries[i].root.done() || !Due(_entries[i], endOfFrame)) {
            continue;
        }
        Routine::Handle leaf = _entries[i].leaf;
        // Reset first, so that a suspension that sets no wait reads as None instead of repeating
        // the old one.
        leaf.promise().wait = Routine::WaitKind::None;
        leaf.resume();
        Refresh(_entries[i]);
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
                                  [&](const Entry& e) {
                                      bool gone = e.stopped || e.root.done();
                                      if (gone) {
                                          dead.push_back(e.root);
                                      }
                                      return gone;
                                  }),
                   _entries.end());
    // Held above zero so that Stop calls made by those destructors only mark entries; the next
    // Sweep collects them.
    ++_running;
    for (auto h : dead) {
        h.destroy();
    }
    --_running;
}

} // namespace engine
