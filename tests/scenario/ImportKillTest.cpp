// kill -9 of the real binary while it imports a saved game: the store holds the old save or
// the new one, whole, never a mix, and needs no recovery.
#include "economy/SaveFile.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// How many entries of a save carry its generation number. A store read back with fewer is not
// whole.
constexpr int keys = 2000;

// A setting of 240 gives 80 cycles, and so does one that is unset, not a number, zero or negative.
// The test divides the result among four lanes in whole numbers, so a setting needs to be at least
// 12 for each lane to kill once.
int Cycles() {
    const char* text = std::getenv("PLINTHOR_KILL_CYCLES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n / 3 : 80;
}

// Gives every brick key the same number, so a single differing value betrays a mix of two saves.
engine::PrefMap Generation(int g) {
    engine::PrefMap values{{"IsFirstTimeStart", 1}, {"CurrentWorkingIndex", g}};
    for (int i = 0; i < keys; ++i) {
        values["CurrentBrickIndex" + std::to_string(i)] = g;
    }
    return values;
}

// The generations the file holds, one per key; empty when it cannot be read.
std::set<long long> Generations(const std::filesystem::path& file, std::size_t& count) {
    std::set<long long> seen;
    count = 0;
    sqlite3* db = nullptr;
    // Opened for writing because SQLite may have to settle a killed writer's journal before it can
    // read. Without the create flag a missing file is an error, not a new empty store.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key GLOB 'CurrentBrickIndex*'", -1, &stmt,
                           nullptr);
        // A failed prepare leaves a null statement, and stepping it yields no row. An error midway
        // ends the loop early. Either way the count falls short and the caller reports it.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            seen.insert(sqlite3_column_int64(stmt, 0));
            ++count;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return seen;
}

// Runs one independent series of kills in its own folder. Returns the faults found and adds to
// `landed` each import that finished before its kill.
std::vector<std::string> Lane(int cycles, unsigned seed, int& landed) {
    testsupport::TempDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    {
        // The inner block closes this store before any child process opens the same file.
        auto store = engine::PreferenceStore::Open(data / "preferences.db");
        store->ReplaceAll(Generation(1));
        store->Flush();
    }
    for (int g : {1, 2}) {
        std::ofstream(dir / ("g" + std::to_string(g) + ".json")) << SaveFile::Write(Generation(g));
    }
    const std::string dataArg = "--data-dir=" + data.string();
    auto launch = [&](const std::filesystem::path& file) {
        // Other lanes' threads are running, so the child may make only async-signal-safe calls
        // before exec: no allocation, and _exit rather than exit if exec fails.
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(PLINTHOR_BINARY, PLINTHOR_BINARY, "--import-save", file.c_str(), dataArg.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    };
    // One whole import first: the kills then spread over that long and a half, whatever the
    // speed of the build (the sanitizers make it several times slower).
    const auto begin = std::chrono::steady_clock::now();
    ::waitpid(launch(dir / "g1.json"), nullptr, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    std::mt19937 rng(seed);
    // If a whole import takes 200 ms, the delays range over 0 to 300 ms, so about a third of them
    // should outlast the import.
    std::uniform_int_distribution<long long> delay(0, whole.count() * 3 / 2);
    std::vector<std::string> faults;
    long long current = 1;
    for (int cycle = 0; cycle < cycles && faults.size() < 5; ++cycle) {
        // Imports the generation the store does not hold, so that a landed import shows as a
        // change.
        const pid_t pid = launch(dir / (current == 1 ? "g2.json" : "g1.json"));
        // If the child finishes during this sleep it stays a zombie until waitpid, so its process
        // id cannot be reused and the kill hits no other process.
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::size_t count = 0;
        const auto seen = Generations(data / "preferences.db", count);
        // One check for a mix, one for missing keys; an unreadable file fails both.
        if (seen.size() != 1 || count != keys) {
            faults.push_back("cycle " + std::to_string(cycle) + ": " + std::to_string(seen.size()) +
                             " generations in " + std::to_string(count) + " keys");
            continue;
        }
        landed += *seen.begin() != current ? 1 : 0;
        current = *seen.begin();
    }
    return faults;
}

TEST(ImportKill, AKilledImportLeavesTheOldSaveOrTheNewNeverAMix) {
    const int lanes = 4;
    const int cycles = Cycles();
    // Sized before the threads start and never resized: each lane writes only its own element, so
    // no lock is needed.
    std::vector<std::vector<std::string>> faults(lanes);
    std::vector<int> landed(lanes, 0);
    std::vector<std::thread> threads;
    // Lane `l` adds its index, which gives each lane different delays. A failure prints that sum,
    // the seed of its delays.
    const unsigned seed = std::random_device{}();
    for (int l = 0; l < lanes; ++l) {
        threads.emplace_back(
            [&, l] { faults[l] = Lane(cycles / lanes, seed + static_cast<unsigned>(l), landed[l]); });
    }
    for (auto& t : threads) {
        t.join();
    }
    int imports = 0;
    for (int l = 0; l < lanes; ++l) {
        imports += landed[l];
        for (const auto& f : faults[l]) {
            ADD_FAILURE() << "lane " << l << " (seed " << seed + l << "): " << f;
        }
    }
    // Both outcomes happened: kills before the commit and imports that landed.
    EXPECT_GT(imports, 0);
    EXPECT_LT(imports, cycles);
    std::cout << cycles << " kills, " << imports << " imports landed\n";
}

} // namespace
