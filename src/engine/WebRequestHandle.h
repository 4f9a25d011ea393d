#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Shared between a request in flight and the handle its owner keeps.
struct WebRequestState {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
};

// Keeps a request alive. Destroying the handle (or calling Cancel) aborts the
// transfer, and its completion callback will not run, so an owner that goes
// away never hears about a request it started.
class WebRequestHandle {
public:
    WebRequestHandle() = default;
    explicit WebRequestHandle(std::shared_ptr<WebRequestState> state) : _state(std::move(state)) {}
    ~WebRequestHandle() { Cancel(); }
    WebRequestHandle(WebRequestHandle&&) noexcept = default;
    WebRequestHandle& operator=(WebRequestHandle&& other) noexcept {
        if (this != &other) {
            Cancel();
            _state = std::move(other._state);
        }
        return *this;
    }
    WebRequestHandle(const WebRequestHandle&) = delete;
    WebRequestHandle& operator=(const WebRequestHandle&) = delete;

    void Cancel() {
        if (_state) {
            _state->cancelled = true;
            _state.reset();
        }
    }
    // True while a request is attached and its callback has not run yet.
    bool Pending() const { return _state && !_state->done; }

private:
    std::shared_ptr<WebRequestState> _state;
};

} // namespace engine
