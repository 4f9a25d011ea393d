/*
 * Lets coroutines wait on frames, times, conditions and each other. Awaiting a wait type records
 * in the promise what the routine waits for and in which frame it stopped. Awaiting another
 * Routine links parent and child and jumps straight into the child; when that ends, FinalAwaiter
 * unlinks it and jumps back. The Routine object owns the coroutine frame and destroys it.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
void Suspend(Routine::Handle h, Routine::WaitKind kind, double resumeAt = 0.0) {
    auto& p = h.promise();
    p.wait = kind;
    p.resumeAt = resumeAt;
    p.suspendFrame = p.world != nullptr ? p.world->time().frameCount : 0;
}

const Time& TimeOf(Routine::Handle h) {
    static const Time none;
    return h.promise().world != nullptr ? h.promise().world->time() : none;
}
} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (parent) {
        // The parent may destroy the finished child once it runs again, so the link must be gone
        // before that.
        parent.promise().child = {};
        parent.promise().wait = WaitKind::None;
        return parent;
    }
    // With no parent, control returns to whoever resumed the routine.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    try {
        // Rethrowing gives access to the exception's type. It ends here in the log, and the
        // coroutine goes on to its final suspend point.
        throw;
    } catch (const std::exception& e) {
        CrashLog().Error(std::string("Exception occur at routine ") + e.what());
    } catch (...) {
        CrashLog().Error("Exception occur at routine (unknown error)");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        // Emptying the source keeps the frame from being destroyed twice.
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = _handle.promise();
    child.parent = parent;
    // The child's own waits read their clock and frame number from this world.
    child.world = parent.promise().world;
    parent.promise().child = _handle;
    parent.promise().wait = WaitKind::Child;
    return _handle;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    // At game time 10, a wait of 2 seconds is due at 12.
    Suspend(h, Routine::WaitKind::GameSeconds, TimeOf(h).time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, Routine::WaitKind::RealSeconds, TimeOf(h).realtimeSinceStartup + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, Routine::WaitKind::NextFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    Suspend(h, Routine::WaitKind::Until);
    h.promise().until = std::move(condition);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, Routine::WaitKind::EndOfFrame);
}

} // namespace engine
