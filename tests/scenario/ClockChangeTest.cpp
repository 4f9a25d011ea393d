// The device clock moved back an hour and put right again, under faketime, with the real game
// binary: a bought booster neither gains time (it used to come back full) nor loses it (it
// used to end when the clock was put right). faketime moves only the wall clock here, as
// changing the clock of a device does; the clock since boot runs on.
#include "economy/RoundTripTime.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

int Play(const std::string& prefix, const std::filesystem::path& data, const std::filesystem::path& script) {
    const std::string command = prefix + std::string(PLINTHOR_BINARY) + " --headless --data-dir " + data.string() +
                                " --script " + script.string() + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Seconds left of the booster in a dumped report ("8:19s"), -1 when none runs.
int Booster(const std::filesystem::path& report) {
    std::ifstream in(report);
    const std::string text = nlohmann::json::parse(in, nullptr, false).value("booster", std::string());
    int m = 0, s = 0;
    return std::sscanf(text.c_str(), "%d:%ds", &m, &s) == 2 ? m * 60 + s : -1;
}

RoundTripTime::Moment StoredStart(const std::filesystem::path& data) {
    auto store = engine::PreferenceStore::Open(data / "preferences.db");
    std::string error;
    return RoundTripTime::Parse(store->GetString("TimedRewardsTimeBoosterTimer0"), error).value_or(RoundTripTime::Moment{});
}

TEST(ClockChange, ABoosterNeitherGainsNorLosesWhenTheClockGoesBackAndIsPutRight) {
    if (std::system("command -v faketime >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "faketime is not installed (scripts/setup.sh installs it)";
    }
    testsupport::TempDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data);
    {
        auto store = engine::PreferenceStore::Open(data / "preferences.db");
        store->SetInt("TotalDiamonds_", 20);
        store->SetInt("tutorial", 1); // its panels would hide the shop button
        ASSERT_TRUE(store->Flush());
    }
    auto script = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    const std::string hud = "click GameplayHud/";
    const auto buy = script("buy.txt", "wait 5\n" + hud + "OtherPanel/BoosterShopButton\n" + hud +
                                           "BoosterShopPanel/Window/Option0\n" + hud +
                                           "BoosterStartedPanel/Window/OkButton\n" + hud +
                                           "BoosterShopPanel/Window/CloseButton\nwait 100\ndump " +
                                           (dir / "a.json").string() + "\nquit\n");
    // Each launch spends its first seconds in the loader before the game scene restores the booster.
    const auto back = script("back.txt", "wait 8\ndump " + (dir / "b.json").string() + "\nwait 50\ndump " +
                                             (dir / "b2.json").string() + "\nquit\n");
    const auto right = script("right.txt", "wait 8\ndump " + (dir / "c.json").string() + "\nquit\n");

    // Between launches the real clock runs on: a few seconds on a loaded machine.
    constexpr int slack = 12;
    ASSERT_EQ(Play("", data, buy), 0);
    const int bought = Booster(dir / "a.json");
    EXPECT_NEAR(bought, 499, 1) << "a 10-minute booster after 100 s";
    const auto realStart = StoredStart(data);

    ASSERT_EQ(Play("ASAN_OPTIONS=verify_asan_link_order=0 FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f -1h ", data, back), 0);
    const int back1 = Booster(dir / "b.json");
    EXPECT_LE(back1, bought) << "the clock an hour back gives no time";
    EXPECT_GE(back1, bought - slack);
    const int back2 = Booster(dir / "b2.json");
    EXPECT_NEAR(back2, back1 - 50, 1);
    const auto shiftedStart = StoredStart(data);
    EXPECT_LT(shiftedStart, realStart - std::chrono::minutes(50)) << "faketime did not move the clock";

    ASSERT_EQ(Play("", data, right), 0);
    const int right1 = Booster(dir / "c.json");
    EXPECT_LE(right1, back2);
    EXPECT_GE(right1, back2 - slack) << "the clock put right takes no time";
}

} // namespace
