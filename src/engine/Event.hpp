#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Listeners may add
// or remove listeners while it is being invoked; the change applies from the
// next invocation. Copying a component copies its listeners.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a handle for RemoveListener.
    std::uint64_t AddListener(Listener listener) {
        _listeners.push_back(Entry{++_lastId, std::move(listener)});
        return _lastId;
    }
    void RemoveListener(std::uint64_t handle) {
        _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                        [handle](const Entry& e) { return e.id == handle; }),
                         _listeners.end());
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = _listeners;
        for (const Entry& e : snapshot) {
            if (e.call) {
                e.call(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener call;
    };
    std::vector<Entry> _listeners;
    std::uint64_t _lastId = 0;
};

} // namespace engine
