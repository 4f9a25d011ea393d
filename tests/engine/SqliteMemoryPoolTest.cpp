#include "engine/SqliteMemoryPool.h"

#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A save that writes the same keys again (an autosave) takes SQLite's memory from
// the blocks the earlier saves gave back, and what it wrote reads back.
TEST(SqliteMemoryPool, ARepeatedFlushReusesSqlitesBlocks) {
    testsupport::TempDir dir;
    auto store = engine::PreferenceStore::Open(dir / "preferences.db");
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(engine::SqliteMemoryPool::Install()); // the store's connection installed it first
    const auto save = [&store](int round) {
        for (int k = 0; k < 40; ++k) {
            const std::string key = "SavedAmountNumber" + std::to_string(k);
            store->SetString(key, R"({"value":)" + std::to_string(round * 1000 + k) + R"(.5,"moneyPrefix":3})");
            store->SetInt("CurrentBrickIndex" + std::to_string(k), round + k);
        }
        return store->Flush();
    };
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(save(round));
    }
    const std::size_t warm = engine::SqliteMemoryPool::BlocksMade();
    EXPECT_GT(warm, 0u);
    for (int round = 3; round < 10; ++round) {
        ASSERT_TRUE(save(round));
    }
    EXPECT_EQ(engine::SqliteMemoryPool::BlocksMade(), warm);

    store.reset();
    auto again = engine::PreferenceStore::Open(dir / "preferences.db");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetString("SavedAmountNumber7", ""), R"({"value":9007.5,"moneyPrefix":3})");
    EXPECT_EQ(again->GetInt("CurrentBrickIndex39", 0), 48);
}

} // namespace
