// kill -9 of the real game binary at random moments, the first second after loading
// included: every relaunch finds a store that needs no recovery, holds at least what the
// last save the game reported, and never goes back on the progress of an earlier launch.
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <regex>
#include <signal.h>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Short by default; PLINTHOR_KILL_CYCLES=3000 for the long form.
int Cycles() {
    const char* text = std::getenv("PLINTHOR_KILL_CYCLES");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 300;
}

// Landmark, then items placed on it: progress only ever grows in this order.
using Progress = std::pair<long long, long long>;

pid_t Launch(const std::filesystem::path& dir) {
    const std::string dataDir = "--data-dir=" + dir.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(PLINTHOR_BINARY, PLINTHOR_BINARY, "--headless", "--autoplay", "--seconds", "80000",
                "--autosave", "0.5", dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The last "Saved the game" line the game wrote after `from` in its engine log.
std::optional<Progress> LastReportedSave(const std::filesystem::path& log, std::streamoff from) {
    std::ifstream in(log);
    in.seekg(from);
    static const std::regex saved(R"(Saved the game: landmark (\d+), (\d+) items placed)");
    std::optional<Progress> last;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, saved)) {
            last = Progress{std::stoll(m[1]), std::stoll(m[2])};
        }
    }
    return last;
}

// What the file holds, read without writing to it; an error text when it fails its checks.
std::string StoredProgress(const std::filesystem::path& file, Progress& out) {
    out = {0, 0};
    if (!std::filesystem::exists(file)) {
        return {};
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open " + file.string();
    }
    std::string error;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) != SQLITE_ROW ||
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != "ok") {
        error = "quick_check fails";
    }
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "SELECT key, value FROM preferences WHERE key = 'CurrentWorkingIndex'"
                           " OR key GLOB 'CurrentBrickIndex[0-9]*'",
                       -1, &stmt, nullptr);
    while (error.empty() && sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        (key == "CurrentWorkingIndex" ? out.first : out.second) += sqlite3_column_int64(stmt, 1);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return error;
}

bool AnyMovedAside(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find("corrupt") != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Show(const Progress& p) {
    return "landmark " + std::to_string(p.first) + " with " + std::to_string(p.second) + " items";
}

// One data folder killed over and over; returns the faults it saw.
std::vector<std::string> Lane(int cycles, unsigned seed, int& withSave) {
    testsupport::TempDir dir;
    const auto log = dir / "engine.log";
    std::mt19937 rng(seed);
    // Half of the kills land in play, after a first save of the launch; the rest in its
    // first moments (loading, the start pause, the restore of the saved bricks), whatever
    // the load of the machine.
    std::uniform_int_distribution<int> play(0, 30000);
    std::uniform_int_distribution<int> early(0, 15000);
    std::vector<std::string> faults;
    Progress before{0, 0};
    for (int cycle = 0; cycle < cycles && faults.size() < 5; ++cycle) {
        std::error_code ec;
        const std::streamoff from =
            std::filesystem::exists(log) ? static_cast<std::streamoff>(std::filesystem::file_size(log)) : 0;
        const pid_t pid = Launch(dir.Path());
        if (cycle % 2 == 0) {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!LastReportedSave(log, from) && std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(play(rng)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(early(rng)));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        const std::string at = "cycle " + std::to_string(cycle) + ": ";
        Progress stored;
        if (const std::string error = StoredProgress(dir / "preferences.db", stored); !error.empty()) {
            faults.push_back(at + error);
            continue;
        }
        if (AnyMovedAside(dir.Path())) {
            faults.push_back(at + "the next launch would have to recover the store");
        }
        const auto reported = LastReportedSave(log, from);
        if (reported) {
            ++withSave;
            if (stored < *reported) {
                faults.push_back(at + "reported " + Show(*reported) + " saved, the store holds " + Show(stored));
            }
        }
        if (stored < before) {
            faults.push_back(at + "progress went back from " + Show(before) + " to " + Show(stored));
        }
        before = std::max(before, stored);
    }
    return faults;
}

TEST(GameKill, NoReportedSaveIsLostAndProgressNeverGoesBack) {
    const int cycles = Cycles();
    const int lanes = 8;
    std::vector<std::vector<std::string>> faults(lanes);
    std::vector<int> withSave(lanes, 0);
    std::vector<std::thread> threads;
    const unsigned seed = std::random_device{}();
    for (int l = 0; l < lanes; ++l) {
        threads.emplace_back([&, l] {
            faults[l] = Lane((cycles + lanes - 1) / lanes, seed + static_cast<unsigned>(l), withSave[l]);
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    int saved = 0;
    for (int l = 0; l < lanes; ++l) {
        saved += withSave[l];
        for (const std::string& fault : faults[l]) {
            ADD_FAILURE() << "lane " << l << " (seed " << seed + l << "), " << fault;
        }
    }
    // Proves the kills landed after saves too, not only during loading.
    EXPECT_GE(saved, cycles / 2) << "kills after a reported save";
    std::cout << cycles << " kills, " << saved << " after a reported save\n";
}

} // namespace
