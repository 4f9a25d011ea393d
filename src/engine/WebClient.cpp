/*
 * Runs each request on a pool thread and posts the answer to the main-thread queue, checking for
 * cancellation before, during and after the transfer.
 */
#include "engine/WebClient.h"

#include "engine/WebTransfer.h"

#include <memory>

namespace engine {

WebClient::WebClient(MainThreadQueue& queue, std::size_t parallel) : _queue(queue), _pool(parallel) {}

WebClient::~WebClient() {
    // Raised before the members are destroyed, so running transfers see it while the pool winds
    // down.
    _closing = true;
}

WebRequestHandle WebClient::Send(WebRequest request, Callback done) {
    auto state = std::make_shared<WebRequestState>();
    _pool.Submit([this, state, request = std::move(request), done = std::move(done),
                  ticket = _queue.BeginBackground()]() mutable {
        if (state->cancelled || _closing) {
            return;
        }
        WebTransfer transfer(request, [this, &state] { return state->cancelled || _closing; });
        auto response = std::make_shared<WebResponse>(transfer.Perform());
        if (state->cancelled || _closing) {
            return;
        }
        _queue.Post([state, response, done = std::move(done)] {
            // Checked again, as the owner may cancel between the post and this call.
            if (state->cancelled) {
                return;
            }
            state->done = true;
            done(*response);
        });
    });
    return WebRequestHandle(state);
}

} // namespace engine
