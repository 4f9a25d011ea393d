/*
 * Feeds queued callables to a fixed group of threads. One mutex guards both the queue and the stop
 * flag.
 */
#include "engine/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < (threads == 0 ? 1 : threads); ++i) {
        _threads.emplace_back([this] { Run(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so a thread cannot test the wait condition, miss this change and
        // then sleep through the notify.
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (auto& t : _threads) {
        t.join();
    }
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run with the mutex released, so other threads can take or submit jobs meanwhile.
        job();
    }
}

} // namespace engine
