// kill -9 of the real game binary: whatever moment a first session dies at, the next
// launch plays on from a sound state, and what the game had saved is still there.
#include "app/HeadlessRunner.h"
#include "economy/Timer.h"
#include "engine/PreferenceStore.h"
#include "gameplay/GameManager.h"
#include "engine/PreferenceTable.h"
#include "support/TempDir.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The game binary with `args`; its output goes to `log` in the data folder.
pid_t Launch(const std::vector<std::string>& args, const std::filesystem::path& output,
             const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> all{PLINTHOR_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, PLINTHOR_BINARY, &files, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Exit status, or 128 + the signal that ended it.
int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return -1;
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int RunGame(const std::vector<std::string>& args, const std::filesystem::path& output,
        const std::vector<std::string>& extraEnv = {}) {
    const pid_t pid = Launch(args, output, extraEnv);
    return pid < 0 ? -1 : Wait(pid);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::PrefMap StoreOf(const std::filesystem::path& dir) {
    return engine::PreferenceTable::Open(dir / "preferences.db", engine::SyncLevel::Full).values;
}

template <class T> T Get(const engine::PrefMap& store, const std::string& key, T whenMissing) {
    auto it = store.find(key);
    if (it == store.end() || !std::holds_alternative<T>(it->second)) {
        return whenMissing;
    }
    return std::get<T>(it->second);
}

// The highest working index a killed run wrote as saved in its log, or -1.
int SavedCompletion(const std::filesystem::path& dir) {
    const std::string log = ReadText(dir / "engine.log");
    const std::string mark = "Completion saved at working index ";
    int best = -1;
    for (std::size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        best = std::max(best, std::atoi(log.c_str() + at + mark.size()));
    }
    return best;
}

// A first session of the simple player through the first landmark's completion, in
// frames of 1/10 s so that a cycle is quick (the crew is a little slower in long frames).
std::vector<std::string> SessionArgs(const std::filesystem::path& dir) {
    return {"--headless", "--autoplay", "--seconds", "900", "--frame", "0.1", "--data-dir", dir.string()};
}

// One first session killed after `delay`; the relaunch must play. Returns a failure
// text, empty when the relaunch was sound. `marked` tells whether the kill came after
// the save marker reached the disk.
std::string KillAndRelaunch(const std::filesystem::path& dir, std::chrono::microseconds delay, bool& marked) {
    const pid_t pid = Launch(SessionArgs(dir),
                             dir.parent_path() / (dir.filename().string() + ".out"));
    if (pid < 0) {
        return "cannot start the game";
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    Wait(pid);
    const int saved = SavedCompletion(dir);
    const engine::PrefMap killed = StoreOf(dir);
    marked = Get<int32_t>(killed, "IsFirstTimeStart", 0) == 1;

    // Beside the folder: a kill at the very start leaves no folder at all.
    const auto report = dir.parent_path() / (dir.filename().string() + ".json");
    const auto output = dir.parent_path() / (dir.filename().string() + ".relaunch.out");
    const int status =
        RunGame({"--headless", "--seconds", "6", "--data-dir", dir.string(), "--report", report.string()}, output);
    if (status != 0) {
        return "relaunch exited " + std::to_string(status) + ": " + ReadText(output);
    }
    const auto r = nlohmann::json::parse(ReadText(report), nullptr, false);
    if (r.is_discarded()) {
        return "no report";
    }
    std::ostringstream why;
    if (!r["loadError"].get<std::string>().empty()) {
        why << "load error " << r["loadError"] << "; ";
    }
    if (r["workers"].get<int>() < 1) {
        why << r["workers"] << " workers; ";
    }
    if (r["totalMoney"].get<std::string>().starts_with("-")) {
        why << "money " << r["totalMoney"] << "; ";
    }
    if (r["currentWorkingIndex"].get<int>() < saved) {
        why << "landmark " << saved << " was saved, relaunch on " << r["currentWorkingIndex"] << "; ";
    }
    // The relaunch saved again on quit: what it played with is on disk.
    const engine::PrefMap after = StoreOf(dir);
    if (Get<float>(after, "EmployeeCurrentSpeed", 0.0f) <= 0.0f) {
        why << "speed " << Get<float>(after, "EmployeeCurrentSpeed", 0.0f) << "; ";
    }
    if (Get<int32_t>(after, "TotalEmployeesUnlocked", 0) < 1) {
        why << Get<int32_t>(after, "TotalEmployeesUnlocked", 0) << " workers saved; ";
    }
    return why.str();
}

// PLINTHOR_KILL_CYCLES=N runs N cycles (the default keeps ./test quick).
int Cycles() {
    const char* n = std::getenv("PLINTHOR_KILL_CYCLES");
    return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 200;
}

TEST(KillNine, AFirstSessionKilledAtAnyMomentRelaunchesPlayable) {
    testsupport::TempDir root;
    // How long a launch up to its first save and a whole session take here, so that
    // the kills fall all over both.
    auto timed = [&](const std::vector<std::string>& args, const char* name) {
        const auto start = Clock::now();
        EXPECT_EQ(RunGame(args, root.Path() / (std::string(name) + ".out")), 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    };
    const auto launch =
        timed({"--headless", "--seconds", "6", "--data-dir", (root.Path() / "launch").string()}, "launch");
    const auto whole = timed(SessionArgs(root.Path() / "whole"), "whole");
    ASSERT_GE(SavedCompletion(root.Path() / "whole"), 1) << "the session reaches a completion";

    const int cycles = Cycles();
    std::atomic<int> next{0};
    std::atomic<int> marked{0};
    std::mutex failuresLock;
    std::vector<std::string> failures;
    auto worker = [&](unsigned seed) {
        std::mt19937 random(seed);
        for (int i = next++; i < cycles; i = next++) {
            // Half the kills fall in the start-up, where the first save is made.
            const auto span = i % 2 == 0 ? launch : whole;
            std::uniform_int_distribution<long> pick(0, static_cast<long>(span.count()));
            const auto dir = root.Path() / ("cycle" + std::to_string(i));
            bool wasMarked = false;
            const std::string why = KillAndRelaunch(dir, std::chrono::microseconds(pick(random)), wasMarked);
            marked += wasMarked ? 1 : 0;
            if (!why.empty()) {
                std::lock_guard lock(failuresLock);
                failures.push_back(dir.filename().string() + ": " + why);
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 6; ++t) {
        threads.emplace_back(worker, 1234u + t);
    }
    for (auto& t : threads) {
        t.join();
    }
    for (const std::string& f : failures) {
        ADD_FAILURE() << f;
    }
    // The kills must also have hit sessions that had saved, not only fresh starts.
    EXPECT_GT(marked.load(), cycles / 10) << marked.load() << " of " << cycles;
}

// A bought booster, saved when the app was paused, comes back after a kill with its
// factor and its time left.
TEST(KillNine, ABoughtAndSavedBoosterSurvivesAKill) {
    testsupport::TempDir root;
    const auto dir = root.Path() / "game";
    // A first session that gets past its start (the launch itself takes about 4 s).
    ASSERT_EQ(RunGame({"--headless", "--seconds", "10", "--data-dir", dir.string()}, root.Path() / "first.out"), 0);
    {
        auto store = engine::PreferenceStore::Open(dir / "preferences.db");
        store->SetInt("TotalDiamonds_", 100);
        store->SetInt("tutorial", 1); // its panels would hide the shop button
        ASSERT_TRUE(store->Flush());
    }
    const auto script = root.Path() / "buy.txt";
    std::ofstream(script) << "wait 2\n"
                             "click GameplayHud/OtherPanel/BoosterShopButton\n"
                             "click GameplayHud/BoosterShopPanel/Window/Option0\n"
                             "wait 30\n"
                             "pause\n"
                             "wait 60\n";
    // Killed the moment the pause save is on disk.
    ASSERT_EQ(RunGame({"--headless", "--script", script.string(), "--data-dir", dir.string()}, root.Path() / "buy.out",
                  {"PLINTHOR_KILL_AFTER_SAVE=pause"}),
              128 + SIGKILL)
        << ReadText(root.Path() / "buy.out");
    const engine::PrefMap killed = StoreOf(dir);
    EXPECT_EQ(Get<int32_t>(killed, "TotalDiamonds_", 0), 90) << "the booster was paid for";

    // The relaunch, in process, looked at the moment its start sequence restored the
    // boosters: however long the landmark takes to load, nothing has counted down yet.
    app::HeadlessRunner::Settings settings;
    settings.dataDir = dir;
    app::HeadlessRunner relaunch(settings);
    std::string error;
    ASSERT_TRUE(relaunch.Start(error)) << error;
    ASSERT_TRUE(relaunch.RunUntil(
        [] { return Managers::GameManager::Instance != nullptr && Managers::GameManager::Instance->StartSequenceDone(); },
        60.0));
    const Managers::GameManager& gm = *Managers::GameManager::Instance;
    EXPECT_FLOAT_EQ(gm.boostFactor, 2.0f);
    ASSERT_EQ(gm._boostTimers.size(), 1u);
    ASSERT_TRUE(gm._boostTimers[0].Alive());
    // The first option runs 10 minutes, 30 s of it had gone at the save, and the kill
    // and relaunch took a little wall time.
    const Helpers::Timer& timer = *gm._boostTimers[0];
    EXPECT_FLOAT_EQ(timer.BoosterToAdd, 2.0f);
    EXPECT_FLOAT_EQ(timer.maxTimeInSec, 600.0f);
    const double left = std::chrono::duration<double>(timer.timer).count();
    EXPECT_NEAR(left, 570.0, 1.0);
}

// The simple player adds each ornament as it becomes available. Killed the moment the
// completion is on disk, the game has moved on and owns none of the next landmark's
// ornaments: the order's move and the ornament reset are one transaction.
TEST(KillNine, AKillAtTheCompletionSaveLeavesNoOrnamentOwned) {
    testsupport::TempDir root;
    const auto dir = root.Path() / "game";
    ASSERT_EQ(RunGame({"--headless", "--autoplay", "--seconds", "900", "--data-dir", dir.string()},
                      root.Path() / "first.out", {"PLINTHOR_KILL_AFTER_SAVE=completion"}),
              128 + SIGKILL);
    const engine::PrefMap killed = StoreOf(dir);
    EXPECT_EQ(Get<int32_t>(killed, "CurrentWorkingIndex", -1), 1);
    for (const auto& [key, value] : killed) {
        EXPECT_FALSE(key.starts_with("OrnamentsOf")) << key;
    }
    const auto report = root.Path() / "relaunch.json";
    ASSERT_EQ(RunGame({"--headless", "--seconds", "5", "--data-dir", dir.string(), "--report", report.string()},
                      root.Path() / "relaunch.out"),
              0);
    EXPECT_EQ(nlohmann::json::parse(ReadText(report))["currentWorkingIndex"], 1);
    for (const auto& [key, value] : StoreOf(dir)) {
        EXPECT_FALSE(key.starts_with("OrnamentsOf")) << key;
    }
}

} // namespace
