#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace engine {

double Scheduler::Now(bool realtime) const {
    return realtime ? _world.time().realtimeSinceStartup : _world.time().time;
}

void Scheduler::Schedule(Behaviour& owner, std::string_view name, double delay, double period,
                         std::function<void()> call, bool realtime) {
    // Entries are reused: a pop-up that hides itself after a second, shown several
    // times a frame at top speed, schedules without touching the heap.
    std::unique_ptr<Entry> entry;
    if (!_free.empty()) {
        entry = std::move(_free.back());
        _free.pop_back();
    } else {
        entry = std::make_unique<Entry>();
    }
    entry->cancelled = false;
    entry->owner = &owner;
    entry->alive = WeakRef<Component>(static_cast<Component*>(&owner));
    entry->name.assign(name);
    entry->due = Now(realtime) + std::max(0.0, delay);
    entry->period = period;
    entry->realtime = realtime;
    entry->call = std::move(call);
    _entries.push_back(std::move(entry));
}

void Scheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& e : _entries) {
        if (e->owner == &owner && e->name == name) {
            e->cancelled = true;
        }
    }
    Compact();
}

void Scheduler::CancelAll(const Behaviour& owner) {
    for (auto& e : _entries) {
        if (e->owner == &owner) {
            e->cancelled = true;
        }
    }
    Compact();
}

bool Scheduler::IsScheduled(const Behaviour& owner, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) {
        // Cancelled or ownerless entries can stay in the list until Compact, so both are ruled out
        // here.
        return !e->cancelled && e->owner == &owner && e->name == name && e->alive.Alive();
    });
}

bool Scheduler::IsScheduled(const Behaviour& owner) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == &owner && e->alive.Alive(); });
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        _entries.begin(), _entries.end(), [](const auto& e) { return !e->cancelled && e->alive.Alive(); }));
}

void Scheduler::Run() {
    // Calls scheduled while running wait for the next frame.
    constexpr int kMaxCatchUp = 10000;
    ++_running;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = _entries[i].get();
        for (int n = 0; n < kMaxCatchUp; ++n) {
            if (e->cancelled || !e->alive.Alive() || Now(e->realtime) < e->due) {
                break;
            }
            if (e->period < 0.0) {
                e->cancelled = true;
            } else {
                e->due += std::max(e->period, 1e-4);
            }
            // The entry stays in place while calls run (Compact waits), so a call that
            // cancels or reschedules its own entry does not pull the function from under itself.
            e->call();
        }
    }
    --_running;
    Compact();
}

void Scheduler::Compact() {
    if (_running > 0) {
        return;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (e.cancelled || !e.alive.Alive()) {
            e.call = nullptr; // lets go of what the call holds
            e.alive = {};
            _free.push_back(std::move(_entries[i]));
        } else if (kept++ != i) {
            _entries[kept - 1] = std::move(_entries[i]);
        }
    }
    _entries.resize(kept);
}

} // namespace engine
