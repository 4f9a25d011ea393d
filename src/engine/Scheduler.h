#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WeakRef.h"

namespace engine {

class Behaviour;
class Component;
class World;

// Calls scheduled by name on a behaviour: once after a delay, or after a delay
// and then every period. The owner's destruction cancels them.
class Scheduler {
public:
    explicit Scheduler(World& world) : _world(world) {}

    // A period below zero means once.
    void Schedule(Behaviour& owner, std::string_view name, double delay, double period, std::function<void()> call,
                  bool realtime);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsScheduled(const Behaviour& owner, std::string_view name) const;
    bool IsScheduled(const Behaviour& owner) const;
    std::size_t Count() const;

    // Runs every call that is due; a repeating call that fell behind catches up.
    void Run();

private:
    struct Entry {
        const Behaviour* owner;
        WeakRef<Component> alive;
        std::string name;
        double due;
        double period;
        bool realtime;
        std::function<void()> call;
        bool cancelled = false;
    };
    double Now(bool realtime) const;
    void Compact();

    World& _world;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::unique_ptr<Entry>> _free;
    int _running = 0;
};

} // namespace engine
