/*
 * Gathers callables under a mutex and runs them on whichever thread calls Pump, and counts
 * background tickets so that a waiter can sleep until none are left.
 */
#include "engine/MainThreadQueue.h"

namespace engine {

MainThreadQueue::Ticket::~Ticket() {
    _queue.EndBackground();
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Taking the whole batch lets the work run without the lock; otherwise an item that calls
        // Post would deadlock.
        batch.swap(_pending);
    }
    for (auto& work : batch) {
        work();
    }
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

std::shared_ptr<MainThreadQueue::Ticket> MainThreadQueue::BeginBackground() {
    {
        std::lock_guard lock(_mutex);
        ++_inFlight;
    }
    return std::make_shared<Ticket>(*this);
}

void MainThreadQueue::EndBackground() {
    {
        std::lock_guard lock(_mutex);
        --_inFlight;
    }
    // Notified after unlocking, so a woken waiter can take the mutex at once.
    _idle.notify_all();
}

std::size_t MainThreadQueue::BackgroundInFlight() const {
    return _inFlight.load();
}

bool MainThreadQueue::WaitForBackground(std::chrono::milliseconds limit) const {
    if (_inFlight.load() == 0) {
        return true;
    }
    std::unique_lock lock(_mutex);
    return _idle.wait_for(lock, limit, [this] { return _inFlight == 0; });
}

} // namespace engine
