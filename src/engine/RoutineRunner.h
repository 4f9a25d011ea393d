#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Behaviour;
class Component;
class World;

// Owns the routines started on the behaviours of one world and resumes them
// when their waits are over.
class RoutineRunner {
public:
    explicit RoutineRunner(World& world) : _world(world) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait; returns its id (0 if it finished at once).
    std::uint64_t Start(Behaviour& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Behaviour& owner);
    std::size_t Count() const;
    std::size_t CountFor(const Behaviour& owner) const;

    // Resumes routines whose waits (other than end of frame) are over.
    void RunFrame();
    void RunEndOfFrame();

private:
    // The innermost routine's wait is copied here after every resume, so that
    // checking a sleeping routine touches no coroutine frame.
    struct Entry {
        std::uint64_t id;
        const Behaviour* owner;
        Routine::Handle root;
        Routine::Handle leaf;
        Routine::WaitKind wait = Routine::WaitKind::None;
        double resumeAt = 0.0;
        std::int64_t suspendFrame = 0;
        bool stopped = false;
    };
    static void Refresh(Entry& e);
    bool Due(const Entry& e, bool endOfFrame) const;
    void Pass(bool endOfFrame);
    void Sweep();

    World& _world;
    // Owners stop their routines when they are destroyed, so no entry outlives its owner.
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _running = 0;
};

} // namespace engine
