// kill -9 of the real game binary while it plays: the event store opens cleanly, and
// every landmark completion the game wrote to its log before the frame it died in is in
// the store with the whole frame's events (completed and unlock, both destinations).
#include "analytics/AnalyticsStore.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

pid_t Launch(const std::filesystem::path& dir) {
    const std::string dataDir = "--data-dir=" + dir.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(PLINTHOR_BINARY, PLINTHOR_BINARY, "--headless", "--autoplay", "--seconds", "80000", "--region",
                "US", dataDir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The landmarks the game logged as saved after a completion ("landmark K", K >= 1).
std::vector<int> LoggedAdvances(const std::filesystem::path& log) {
    std::ifstream in(log);
    static const std::regex saved(R"(Saved the game: landmark (\d+), 0 items placed)");
    std::vector<int> out;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, saved) && std::stoi(m[1]) >= 1 &&
            (out.empty() || out.back() != std::stoi(m[1]))) {
            out.push_back(std::stoi(m[1]));
        }
    }
    return out;
}

// One kill by default; PLINTHOR_ANALYTICS_KILLS=20 for the long form.
int Kills() {
    const char* text = std::getenv("PLINTHOR_ANALYTICS_KILLS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 1;
}

TEST(AnalyticsKillTest, AKilledGameLosesAtMostTheEventsOfTheFrameItDiedIn) {
    std::mt19937 random(std::random_device{}());
    for (int cycle = 0; cycle < Kills(); ++cycle) {
        testsupport::TempDir dir;
        const pid_t pid = Launch(dir.Path());
        const auto log = dir.Path() / "engine.log";
        for (int i = 0; i < 6000 && LoggedAdvances(log).size() < 2; ++i) { // up to a minute on a loaded machine
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 200)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::vector<int> logged = LoggedAdvances(log);
        ASSERT_GE(logged.size(), 2u) << "the game completed two landmarks before the kill";

        std::map<std::string, int> count; // destination/name -> rows
        std::int64_t expectedId = 1;
        std::string error;
        ASSERT_TRUE(SDKBundle::AnalyticsStore::ReadAll(
            dir.Path(),
            [&](const SDKBundle::StoredEvent& e) {
                EXPECT_EQ(e.id, expectedId++) << "rows are whole frames in order, none missing between";
                ++count[e.destination + "/" + e.name];
            },
            error))
            << error;
        // The frame the game died in may be missing; every one before it is there.
        for (std::size_t i = 0; i + 1 < logged.size(); ++i) {
            const int k = logged[i];
            for (const char* destination : {"social", "analytics"}) {
                EXPECT_EQ(count[std::string(destination) + "/world_" + std::to_string(k - 1) + "_completed"], 1)
                    << "cycle " << cycle << " landmark " << k;
            }
        }
        for (const auto& [key, n] : count) {
            const auto slash = key.find('/');
            const std::string name = key.substr(slash + 1);
            if (name.ends_with("_completed")) {
                const int k = std::stoi(name.substr(6));
                EXPECT_EQ(count[key.substr(0, slash + 1) + "world_" + std::to_string(k + 1) + "_unlock"], n)
                    << "a frame is stored whole: " << key;
                EXPECT_EQ(count["analytics/" + name], count["social/" + name]) << key;
            }
        }
    }
}

} // namespace
