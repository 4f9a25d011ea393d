#pragma once

#include "engine/MainThreadQueue.h"
#include "engine/WebRequest.h"
#include "engine/WebRequestHandle.h"
#include "engine/WebResponse.h"
#include "engine/WorkerPool.h"

#include <atomic>
#include <cstddef>
#include <functional>

namespace engine {

// Sends web requests on background threads and hands each answer to its
// callback on the main thread, through `queue`, in a later frame. At most
// `parallel` transfers run at once; the rest wait their turn. The queue must
// outlive the client.
class WebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;

    explicit WebClient(MainThreadQueue& queue, std::size_t parallel = 4);
    // Aborts the transfers still running; their callbacks never run.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    [[nodiscard]] WebRequestHandle Send(WebRequest request, Callback done);

private:
    MainThreadQueue& _queue;
    std::atomic<bool> _closing{false};
    WorkerPool _pool; // last, so that its threads stop before the rest goes
};

} // namespace engine
