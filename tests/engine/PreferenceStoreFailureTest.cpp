/*
 * Makes a flush fail in two ways, by a competing write lock and by a file size limit, and checks
 * that memory keeps the changes while the file keeps its former contents. The fixture first
 * commits a known baseline, and a helper reads rows over a separate read-only connection, so that
 * values pending in a store cannot hide what was committed. The size limit is set in a child
 * process, which reports its findings through its exit code.
 */
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SqliteConnection.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

using engine::PreferenceStore;

namespace {

// Each test starts from a closed file holding level 1 and money "1K", with an empty crash log.
struct FailingWriteTest : ::testing::Test {
    testsupport::TempDir dir;
    std::filesystem::path file = dir / "preferences.db";

    void SetUp() override {
        engine::CrashLog().Clear();
        auto store = PreferenceStore::Open(file);
        store->SetInt("level", 1);
        store->SetString("money", "1K");
        ASSERT_TRUE(store->Flush());
    }

    // What the file holds, read past the store.
    std::string OnDisk(const char* key) {
        engine::SqliteError error;
        auto db = engine::SqliteConnection::Open(file, SQLITE_OPEN_READONLY, error);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db->Handle(), "SELECT value FROM preferences WHERE key = ?1", -1, &stmt, nullptr);
        // SQLite keeps only the pointer with SQLITE_STATIC, so the key must stay valid until the
        // statement is finalized below.
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        // Stays in place when no row matches, so a deleted key can be told from an empty value.
        std::string value = "<missing>";
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement and is gone after finalize, so it is copied first.
            // A number comes back in its text form, which is why level is compared with "1".
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // Must come before the connection goes out of scope, since SQLite does not fully close a
        // connection with open statements.
        sqlite3_finalize(stmt);
        return value;
    }
};

// Another writer holds the database; the flush fails, and succeeds once it is gone.
TEST_F(FailingWriteTest, ALockedDatabaseKeepsTheChangesPendingForTheNextFlush) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("level", 2);
    store->DeleteKey("money");
    {
        engine::SqliteError error;
        auto other = engine::SqliteConnection::Open(file, SQLITE_OPEN_READWRITE, error);
        // IMMEDIATE takes the write lock at once, without any write having to follow, and holds it
        // until the rollback.
        ASSERT_FALSE(other->Run("BEGIN IMMEDIATE").Failed());
        EXPECT_FALSE(store->Flush());
        // The two changes are the new level and the deletion of money; a deletion counts as a
        // pending change too.
        EXPECT_TRUE(engine::CrashLog().Contains("flush of 2 changes failed, they stay pending"));
        EXPECT_EQ(store->GetInt("level"), 2);
        EXPECT_FALSE(store->HasKey("money"));
        EXPECT_EQ(store->PendingChanges(), 2u);
        other->Run("ROLLBACK");
    }
    // The lock is gone but nothing has been flushed again, so the file still shows the baseline.
    EXPECT_EQ(OnDisk("level"), "1");
    EXPECT_EQ(OnDisk("money"), "1K");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->PendingChanges(), 0u);
    EXPECT_EQ(OnDisk("level"), "2");
    EXPECT_EQ(OnDisk("money"), "<missing>");
}

// The disk fills up part-way through a commit (a file size limit makes the write fail
// with EFBIG, which no root privilege lifts). Nothing of the commit reaches the file.
TEST_F(FailingWriteTest, AFullDiskLeavesTheFileAsItWas) {
    // The size limit and the ignored signal apply to a whole process, so they are confined to a
    // child. Its return value names the step that went wrong: 10 for setting the limit, 11 for a
    // flush that succeeded, 12 for lost values in memory, 13 for a missing log message.
    testsupport::ChildProcess child([this] {
        // By default this signal ends the process when the limit is passed; ignored, it lets the
        // write return an error.
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = PreferenceStore::Open(file);
        store->SetInt("level", 2);
        // At 524288 bytes, far more than the 8192 bytes of headroom granted below.
        store->SetString("big", std::string(512 * 1024, 'b'));
        std::error_code ec;
        auto largest = std::max(std::filesystem::file_size(file, ec),
                                std::filesystem::file_size(dir / "preferences.db-wal", ec));
        // Set after the store is open and measured against the larger file, so that it is the
        // flush that runs into the limit.
        const rlimit limit{largest + 8192, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 10;
        }
        if (store->Flush()) {
            return 11;
        }
        if (store->GetInt("level") != 2 || store->GetString("big").size() != 512 * 1024 ||
            store->PendingChanges() != 2) {
            return 12;
        }
        return engine::CrashLog().Contains("they stay pending") ? 0 : 13;
    });
    ASSERT_EQ(child.Wait(), 0);
    EXPECT_EQ(OnDisk("level"), "1");
    EXPECT_EQ(OnDisk("big"), "<missing>");
    auto store = PreferenceStore::Open(file);
    // The failed commit must not make the next open take the file for a damaged one.
    EXPECT_FALSE(engine::CrashLog().Contains("damaged"));
    EXPECT_EQ(store->GetInt("level"), 1);
    EXPECT_EQ(store->GetString("money"), "1K");
}

} // namespace
