#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SqliteConnection.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using engine::PreferenceStore;
using engine::SyncLevel;

namespace {

constexpr int keysPerSave = 40;

int Cycles() {
    const char* text = std::getenv("PLINTHOR_DURABILITY_CYCLES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 100;
}

// The writer: counts on from what the store holds, saving every key each time, and tells
// the parent each counter whose Flush() has returned. Runs until it is killed.
int Writer(const std::filesystem::path& file, SyncLevel sync, int report) {
    auto store = PreferenceStore::Open(file, sync);
    for (int32_t n = store->GetInt("counter");;) {
        ++n;
        store->SetInt("counter", n);
        for (int k = 0; k < keysPerSave; ++k) {
            store->SetInt("k" + std::to_string(k), n);
        }
        store->SetFloat("f", static_cast<float>(n));
        store->SetString("t", std::to_string(n));
        if (store->Flush() && ::write(report, &n, sizeof n) != sizeof n) {
            return 2;
        }
    }
}

// The newest counter the writer reported, or `previous` when it reported none.
int32_t LastReported(int fd, int32_t previous) {
    int32_t n = 0;
    int32_t last = previous;
    while (::read(fd, &n, sizeof n) == sizeof n) {
        last = n;
    }
    return last;
}

class Durability : public ::testing::TestWithParam<SyncLevel> {};

TEST_P(Durability, EveryFlushThatReturnedSurvivesAKillAtAnyMoment) {
    testsupport::TempDir dir;
    const auto file = dir / "preferences.db";
    const int cycles = Cycles();
    std::mt19937 rng(std::random_device{}());
    // Every other kill waits for a first save, so that most land in writes and commits;
    // the rest come at any moment from the start, in the open or the backup refresh.
    std::uniform_int_distribution<int> afterSave(0, 6000);
    std::uniform_int_distribution<int> fromStart(0, 15000);

    int32_t reported = 0;
    int32_t stored = 0;
    int cyclesWithFlush = 0;
    int32_t before = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        {
            testsupport::ChildProcess writer([&] {
                ::close(pipeFds[0]);
                return Writer(file, GetParam(), pipeFds[1]);
            });
            ::close(pipeFds[1]);
            if (cycle % 2 == 0) {
                int32_t first = 0;
                if (::read(pipeFds[0], &first, sizeof first) == sizeof first) {
                    reported = first;
                }
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(cycle % 2 == 0 ? afterSave(rng) : fromStart(rng)));
            writer.Kill();
            ASSERT_EQ(writer.Wait(), 128 + SIGKILL) << "cycle " << cycle;
        }
        reported = LastReported(pipeFds[0], reported);
        ::close(pipeFds[0]);
        cyclesWithFlush += reported != before ? 1 : 0;

        // A kill during the backup refresh must leave the previous backup whole.
        for (const auto& checked : {file, dir / "preferences.db.bak"}) {
            if (!std::filesystem::exists(checked)) {
                continue;
            }
            engine::SqliteError error;
            auto db = engine::SqliteConnection::Open(checked, SQLITE_OPEN_READWRITE, error);
            if (db) {
                error = db->QuickCheck();
            }
            ASSERT_FALSE(error.Failed()) << "cycle " << cycle << ", " << checked << ": " << error.message;
        }
        engine::CrashLog().Clear();
        auto store = PreferenceStore::Open(file, GetParam());
        ASSERT_EQ(engine::CrashLog().Entries().size(), 0u)
            << "cycle " << cycle << ": " << engine::CrashLog().Entries().front().text;
        stored = store->GetInt("counter");
        // The writer may be killed between a Flush() returning and its report.
        ASSERT_GE(stored, reported) << "cycle " << cycle << ": a flushed save was lost";
        ASSERT_LE(stored, reported + 1) << "cycle " << cycle;
        for (int k = 0; k < keysPerSave; ++k) {
            ASSERT_EQ(store->GetInt("k" + std::to_string(k)), stored) << "cycle " << cycle << ": torn save";
        }
        ASSERT_EQ(store->GetFloat("f"), static_cast<float>(stored));
        ASSERT_EQ(store->GetString("t"), stored ? std::to_string(stored) : "");
        reported = before = stored;
    }
    std::cout << "durability: " << cycles << " kill cycles, " << cyclesWithFlush << " with new flushes, "
              << stored << " saves committed\n";
    RecordProperty("cycles", cycles);
    RecordProperty("saves", stored);
    EXPECT_GE(cyclesWithFlush, cycles / 2) << "the kills came too early to test anything";
}

INSTANTIATE_TEST_SUITE_P(SyncLevels, Durability, ::testing::Values(SyncLevel::Normal, SyncLevel::Full),
                         [](const auto& info) {
                             return info.param == SyncLevel::Normal ? "Normal" : "Full";
                         });

} // namespace
