// Offline earnings across kills and clock changes of the real game binary. faketime moves
// the wall clock the game reads (the clock since boot runs on, as on a device whose clock
// is changed): an hour later, a day back, or a fixed day for a session whose clock moves
// with its play (--clock-runs).
#include "economy/Money.h"
#include "economy/SerialisedMoment.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>

namespace {

const std::string kPanel = "GameplayHud/WelcomeBackPanel";
const std::string kFaketime = "ASAN_OPTIONS=verify_asan_link_order=0 FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f ";

bool HaveFaketime() {
    return std::system("command -v faketime >/dev/null 2>&1") == 0;
}

// The exit status, or 128 + the signal that ended it.
int Play(const std::string& prefix, const std::filesystem::path& data, const std::string& args) {
    const auto err = data.parent_path() / "stderr.txt";
    const std::string command = prefix + std::string(PLINTHOR_BINARY) + " --headless --data-dir " + data.string() +
                                " " + args + " >/dev/null 2>" + err.string();
    const int raw = std::system(command.c_str());
    int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(err);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (status == 1 && said.find("Caught Killed") != std::string::npos) {
        status = 128 + 9; // faketime reports its child's SIGKILL so, and exits 1
    } else if (status != 0) {
        std::cerr << "exit " << status << ": " << said << "\n";
    }
    return status;
}

std::string Script(const testsupport::TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return "--script " + (dir / name).string();
}

nlohmann::json Report(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The text the report's screen shows at a path, "" when the object is not shown.
std::string Shown(const nlohmann::json& report, const std::string& path) {
    for (const auto& o : report["ui"]["objects"]) {
        if (o.value("path", "") == path) {
            return o.value("text", "");
        }
    }
    return "";
}

std::unique_ptr<engine::PreferenceStore> Saved(const std::filesystem::path& data) {
    return engine::PreferenceStore::Open(data / "preferences.db");
}

TEST(OfflineKill, AKillRightAfterCollectingPaysNothingAgain) {
    if (!HaveFaketime()) {
        GTEST_SKIP() << "faketime is not installed (scripts/setup.sh installs it)";
    }
    testsupport::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(Play("", data, "--pref-int tutorial=1 " + Script(dir, "a.txt", "wait 5\nquit\n")), 0);
    // An hour later: collect, and the game dies the moment that save is on disk.
    const std::string collect = "wait-until " + kPanel + "/Window/CollectButton 10\nexpect-text " + kPanel +
                                "/Window/Money $1.8M\nclick " + kPanel + "/Window/CollectButton\nwait 30\n";
    EXPECT_EQ(Play("PLINTHOR_KILL_AFTER_SAVE=offline " + kFaketime + "+1h ", data, Script(dir, "b.txt", collect)),
              128 + 9);
    {
        auto store = Saved(data);
        EXPECT_EQ(store->GetInt("TotalDiamonds_"), 6);
        EXPECT_TRUE(Money::GreaterorEqual(Money::FromJson(store->GetString("TotalMoney"), Money()), Money(1.8, MoneyPrefix::M)));
        EXPECT_EQ(Money::FromJson(store->GetString("OfflineEarningOfBuilding-1"), Money(1.0)).value, 0.0);
        EXPECT_EQ(store->GetInt("OfflineGemsOfBuilding-1"), 0);
    }
    // Relaunched at once: the hour was paid, and only the seconds since the kill are new.
    ASSERT_EQ(Play(kFaketime + "+1h ", data,
                   Script(dir, "c.txt", "wait 5\ndump " + (dir / "c.json").string() + "\nquit\n")),
              0);
    const auto c = Report(dir / "c.json");
    EXPECT_EQ(c["totalDiamonds"], 6);
    EXPECT_LT(c["offlineSeconds"].get<double>(), 60.0);
    EXPECT_NE(Shown(c, kPanel + "/Window/Money"), "$1.8M");
}

// Ten minutes of play whose clock moves on with it, killed at an autosave, relaunched a few
// seconds later: the saves kept the moment up to date, so the play is not paid as time away.
TEST(OfflineKill, TenMinutesOfPlayBeforeAKillAreNotPaidAsTimeAway) {
    if (!HaveFaketime()) {
        GTEST_SKIP() << "faketime is not installed (scripts/setup.sh installs it)";
    }
    testsupport::TempDir dir;
    const auto data = dir / "data";
    const std::string day = kFaketime + "'@2027-03-01 10:00:00' ";
    ASSERT_EQ(Play(day, data, "--pref-int tutorial=1 " + Script(dir, "a.txt", "wait 5\nquit\n")), 0);
    // The first autosave comes 600 game seconds into the launch (4 s of them the loader).
    EXPECT_EQ(Play("PLINTHOR_KILL_AFTER_SAVE=autosave " + day, data,
                   "--clock-runs --autosave 600 --seconds 80000"),
              128 + 9);
    ASSERT_EQ(Play(kFaketime + "'@2027-03-01 10:10:12' ", data,
                   Script(dir, "c.txt", "wait 5\ndump " + (dir / "c.json").string() + "\nquit\n")),
              0);
    const auto c = Report(dir / "c.json");
    const double away = c["offlineSeconds"].get<double>();
    EXPECT_GT(away, 0.0);
    EXPECT_LT(away, 60.0) << "the ten minutes of play were counted as time away";
    // What the landmark holds for the time away: at most the minute's worth.
    auto store = Saved(data);
    EXPECT_TRUE(Money::Less(Money::FromJson(store->GetString("OfflineEarningOfBuilding-1"), Money()), Money(30.0, MoneyPrefix::K)))
        << store->GetString("OfflineEarningOfBuilding-1");
}

TEST(OfflineKill, AClockMovedBackADayPaysNothingAndStartsTheMomentsAgain) {
    if (!HaveFaketime()) {
        GTEST_SKIP() << "faketime is not installed (scripts/setup.sh installs it)";
    }
    testsupport::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(Play("", data, "--pref-int tutorial=1 " + Script(dir, "a.txt", "wait 5\nquit\n")), 0);
    const auto before = SerialisedMoment::Parse(Saved(data)->GetString("sysString"));
    ASSERT_TRUE(before.has_value());
    ASSERT_EQ(Play(kFaketime + "-1d ", data,
                   Script(dir, "b.txt", "wait 8\nexpect-hidden " + kPanel +
                                            "\nexpect offlinePaid 0\nexpect offlineSeconds 0.0\nquit\n")),
              0);
    auto store = Saved(data);
    for (const char* key : {"sysString", "Building-1"}) {
        SCOPED_TRACE(key);
        const auto after = SerialisedMoment::Parse(store->GetString(key));
        ASSERT_TRUE(after.has_value());
        EXPECT_LT(*after, *before - std::chrono::hours(23)) << "the moment was not reset to the clock";
    }
    EXPECT_EQ(Money::FromJson(store->GetString("OfflineEarningOfBuilding-1"), Money()).value, 0.0);
}

} // namespace
