#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread and run on the main thread at the start of a
// later frame. Asynchronous services (web requests, asset loads) deliver their
// completions through it so that game code never runs off the main thread.
//
// A service that hands work to another thread also holds a ticket for it
// until the completion is posted. A driver that steps in lockstep (the
// headless runner) waits for the tickets before each frame, so a completion
// lands in the same frame however fast or loaded the machine is.
class MainThreadQueue {
public:
    // Ends when dropped: keep it in the background job, post, then let it go.
    class Ticket {
    public:
        explicit Ticket(MainThreadQueue& queue) : _queue(queue) {}
        ~Ticket();
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

    private:
        MainThreadQueue& _queue;
    };

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(std::function<void()> work);
    // Runs everything posted before this call; work posted while running waits
    // for the next pump. Returns the number of items run.
    std::size_t Pump();
    std::size_t Pending() const;

    // On the main thread, before the work goes to another thread. The queue
    // must outlive the ticket.
    std::shared_ptr<Ticket> BeginBackground();
    std::size_t BackgroundInFlight() const;
    // Until every ticket has ended; false when `limit` passed first.
    bool WaitForBackground(std::chrono::milliseconds limit) const;

private:
    void EndBackground();

    mutable std::mutex _mutex;
    mutable std::condition_variable _idle;
    std::vector<std::function<void()>> _pending;
    // Read without the lock on the fast path of every lockstep frame; changed under it
    // so that a waiter cannot miss the last ticket's end.
    std::atomic<std::size_t> _inFlight{0};
};

} // namespace engine
