#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

namespace Managers {

// A list of parameterless listeners, called in the order they were added.
// Listeners may add or remove listeners (themselves included) while it is raised:
// one removed is not called again, even later in the same round; one added is
// called from the next round on.
class GameEvent {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    ListenerId Add(Listener listener);
    // Removing an id that is not listening does nothing.
    void Remove(ListenerId id);
    void Clear();
    // Calls every listener; with none it does nothing.
    void Raise();
    std::size_t Count() const;

private:
    struct Entry {
        ListenerId id;
        Listener call;
        bool removed;
    };
    void Compact();

    // A deque, so that listeners added during a round leave the running one in place.
    std::deque<Entry> _entries;
    ListenerId _nextId = 1;
    int _raising = 0;
};

} // namespace Managers
