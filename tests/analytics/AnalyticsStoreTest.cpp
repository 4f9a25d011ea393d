/*
 * Delivers more events than the store keeps in memory, syncing along the way so that rows get
 * reused, and compares what comes back with what went in. ParamOf computes the parameter from the
 * event's number, so the same call serves to send an event and to check it later. The in-memory
 * list is checked while the store is open, the stored rows after it has closed.
 */
#include "analytics/AnalyticsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using SDKBundle::AnalyticsDestination;
using SDKBundle::AnalyticsStore;
using SDKBundle::EventParam;
using SDKBundle::OptionalParam;
using SDKBundle::StoredEvent;

// Rows are recycled once written: a reused row must carry only the new event's fields,
// whatever kind of parameter (text, number, none) the row held before.
OptionalParam ParamOf(int i) {
    // The kinds take turns, and the text's length varies from one event to the next. For i = 45,
    // 45 % 3 is 0 and 45 % 40 is 5, which gives "bbbbb45".
    switch (i % 3) {
    case 0:
        return EventParam{"bonus", std::string(static_cast<std::size_t>(i % 40), 'b') + std::to_string(i)};
    case 1:
        return EventParam{"level", std::int64_t{i}};
    default:
        return std::nullopt;
    }
}

TEST(AnalyticsStore, RecycledRowsCarryOnlyTheirOwnEventAndRecentKeepsTheNewest) {
    testsupport::TempDir dir;
    // Forty more than Recent can hold, so the first forty events must have dropped out of it.
    constexpr int total = static_cast<int>(AnalyticsStore::recentCapacity) + 40;
    {
        std::string error;
        auto store = AnalyticsStore::Open(dir.Path(), AnalyticsStore::defaultCapBytes, error);
        ASSERT_NE(store, nullptr) << error;
        for (int i = 0; i < total; ++i) {
            store->Deliver(i % 2 ? AnalyticsDestination::Analytics : AnalyticsDestination::Social,
                           "event_number_" + std::to_string(i), ParamOf(i));
            // Syncs after events 6, 13, 20 and so on. Seven is no multiple of three, so successive
            // groups start with a different kind of parameter.
            if (i % 7 == 6) {
                store->Sync(); // written rows go back to be reused by the next events
            }
        }
        const std::vector<StoredEvent> recent = store->Recent();
        ASSERT_EQ(recent.size(), AnalyticsStore::recentCapacity);
        for (std::size_t k = 0; k < recent.size(); ++k) {
            // Recent runs from oldest to newest: k = 0 is event 40, and the last k is event total
            // - 1.
            const int i = total - static_cast<int>(recent.size()) + static_cast<int>(k);
            EXPECT_EQ(recent[k].name, "event_number_" + std::to_string(i));
            EXPECT_EQ(recent[k].param, ParamOf(i));
        }
    }
    std::vector<StoredEvent> rows;
    std::string error;
    // The store was destroyed at the end of the block above, so events delivered since its last
    // Sync must be on disk too.
    ASSERT_TRUE(AnalyticsStore::ReadAll(dir.Path(), [&rows](const StoredEvent& e) { rows.push_back(e); }, error))
        << error;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(total));
    std::set<std::string> uuids;
    for (int i = 0; i < total; ++i) {
        const StoredEvent& row = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.name, "event_number_" + std::to_string(i));
        EXPECT_EQ(row.destination, SDKBundle::DestinationName(i % 2 ? AnalyticsDestination::Analytics
                                                                    : AnalyticsDestination::Social));
        EXPECT_EQ(row.param, ParamOf(i));
        // The set drops duplicates, so its size equals the row count only if no two rows share an
        // id.
        uuids.insert(row.uuid);
    }
    EXPECT_EQ(uuids.size(), rows.size());
}

} // namespace
