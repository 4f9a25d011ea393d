#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

// Polls `done` until it holds or `limit` of real time has passed; false then. Every
// wait of a test on another thread goes through here, so a fault fails the test
// instead of hanging the suite.
template <class Condition>
bool WaitUntil(Condition&& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testsupport
