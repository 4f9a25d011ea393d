/*
 * Hands callables from any thread to the one that calls Pump, in posting order.
 */
#include "engine/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Swapping lets the batch run unlocked; work that calls Post would otherwise deadlock.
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

} // namespace engine
