#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread and run on the main thread at the start of a
// later frame. Asynchronous services (web requests, asset loads) deliver their
// completions through it so that game code never runs off the main thread.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs everything posted before this call; work posted while running waits
    // for the next pump. Returns the number of items run.
    std::size_t Pump();
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

} // namespace engine
