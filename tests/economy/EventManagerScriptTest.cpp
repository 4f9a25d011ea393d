/*
 * Checks how GameEvent keeps and calls its listeners, above all when they change the list or raise
 * the event again during a call, and that the four static events of EventManagerScript stay apart.
 * Add returns an id, and Remove takes that id to drop the listener. Most tests record the calls in
 * a string or counter that keeps growing over several raises.
 */
#include "economy/EventManagerScript.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Managers::EventManagerScript;
using Managers::GameEvent;

TEST(GameEventTest, CallsListenersInTheOrderAdded) {
    GameEvent event;
    std::string calls;
    event.Add([&] { calls += 'a'; });
    const auto b = event.Add([&] { calls += 'b'; });
    event.Add([&] { calls += 'c'; });
    event.Raise();
    EXPECT_EQ(calls, "abc");
    event.Remove(b);
    event.Remove(b); // a second time changes nothing
    event.Raise();
    // The string still holds "abc" from the first raise; the second adds "ac".
    EXPECT_EQ(calls, "abcac");
    EXPECT_EQ(event.Count(), 2u);
}

TEST(GameEventTest, RaisingWithNoListenerDoesNothing) {
    GameEvent event;
    EXPECT_NO_FATAL_FAILURE(event.Raise());
    const auto id = event.Add(nullptr); // an empty listener is skipped
    event.Raise();
    event.Remove(id);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(GameEventTest, ListenersMayChangeTheListWhileItIsRaised) {
    GameEvent event;
    std::string calls;
    // The ids are declared first because the listener captures them by reference and reads them
    // when it runs, after both have been assigned.
    GameEvent::ListenerId self = 0;
    GameEvent::ListenerId later = 0;
    event.Add([&] { calls += 'a'; });
    self = event.Add([&] {
        calls += 's';
        event.Remove(self);  // itself, while it runs
        event.Remove(later); // one not yet called in this round
        event.Add([&] { calls += 'n'; });
    });
    later = event.Add([&] { calls += 'x'; });
    event.Add([&] { calls += 'z'; });
    event.Raise();
    // The removed x is skipped in the running round, while the added n waits for the next one.
    // That round calls a, z and n, which makes "aszazn".
    EXPECT_EQ(calls, "asz");
    event.Raise();
    EXPECT_EQ(calls, "aszazn");
    EXPECT_EQ(event.Count(), 3u);
}

TEST(GameEventTest, AListenerMayRaiseItsOwnEventAgain) {
    GameEvent event;
    int depth = 0;
    int calls = 0;
    GameEvent::ListenerId id = 0;
    id = event.Add([&] {
        ++calls;
        // The calls nest three deep, and the innermost removes the listener while the two outer
        // ones are still running. Their own Remove calls then find nothing to do.
        if (++depth < 3) {
            event.Raise();
        }
        event.Remove(id);
    });
    event.Raise();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventManagerScriptTest, EachRaiseReachesOnlyItsOwnEvent) {
    struct Case {
        GameEvent& event;
        std::function<void()> raise;
    };
    const std::vector<Case> cases = {
        {EventManagerScript::OnMoneyUpdated, &EventManagerScript::OnMoneyUpdateCalled},
        {EventManagerScript::OnLevelUpdate, &EventManagerScript::OnLevelUpdateButtonVisible},
        {EventManagerScript::OnLevelUpClick, &EventManagerScript::OnLevelUpdateButtonClick},
        {EventManagerScript::OnWorkerUpdate, &EventManagerScript::OnWorkerUpdateButtonClick},
    };
    std::vector<int> heard(cases.size(), 0);
    std::vector<GameEvent::ListenerId> ids;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value, so each listener keeps its own slot of heard.
        ids.push_back(cases[i].event.Add([&heard, i] { ++heard[i]; }));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].raise();
        for (std::size_t j = 0; j < cases.size(); ++j) {
            // Events up to i have been raised once and later ones not at all, so a raise that
            // reached a wrong event would show here.
            EXPECT_EQ(heard[j], j <= i ? 1 : 0) << i << ' ' << j;
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The events are static and outlive this test, while the listeners refer to the local
        // heard, so they must be removed before it goes out of scope.
        cases[i].event.Remove(ids[i]);
        EXPECT_EQ(cases[i].event.Count(), 0u);
    }
}

} // namespace
