#include "engine/PreferenceStore.h"
#include "support/ShellCommand.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using Outcome = testsupport::ShellResult;

// Runs the game binary with `args`, its error output folded into the result.
Outcome Plinthor(const std::string& args) {
    return testsupport::RunShell(std::string(PLINTHOR_BINARY) + " " + args + " 2>&1");
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(HeadlessCli, ARunWritesItsReport) {
    testsupport::TempDir dir;
    const Outcome o = Plinthor("--headless --seconds 90 --autoplay --data-dir " + (dir / "data").string() +
                               " --report " + (dir / "r.json").string());
    ASSERT_EQ(o.status, 0) << o.output;
    const nlohmann::json r = Read(dir / "r.json");
    ASSERT_TRUE(r.is_object());
    EXPECT_NEAR(r["gameSeconds"].get<double>(), 90.0, 0.02);
    EXPECT_EQ(r["frames"].get<long long>(), 5400);
    EXPECT_EQ(r["currentWorkingIndex"].get<int>(), 0);
    EXPECT_GT(r["itemsPlaced"].get<int>(), 0);
    for (const char* field : {"wallSeconds", "buildingsCompleted", "level", "totalMoney", "totalDiamonds",
                              "workers", "completed"}) {
        EXPECT_TRUE(r.contains(field)) << field;
    }
}

TEST(HeadlessCli, AScriptRelaunchesDumpsAndChecks) {
    testsupport::TempDir dir;
    Write(dir / "qa.txt", "# a short session\n"
                          "wait 60\n"
                          "pause\n"
                          "resume\n"
                          "relaunch\n"
                          "wait 1\n"
                          "dump " +
                              (dir / "d.json").string() +
                              "\n"
                              "expect launches 2\n"
                              "expect currentWorkingIndex 0\n"
                              "quit\n"
                              "wait 1000\n");
    const Outcome o = Plinthor("--headless --autoplay --script " + (dir / "qa.txt").string() +
                               " --data-dir " + (dir / "data").string());
    ASSERT_EQ(o.status, 0) << o.output;
    const nlohmann::json d = Read(dir / "d.json");
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["launches"].get<int>(), 2);
    EXPECT_LT(d["gameSeconds"].get<double>(), 62.0);
}

TEST(HeadlessCli, FailuresEndTheRunWithAReason) {
    testsupport::TempDir dir;
    struct Case {
        std::string script;
        std::string says;
    };
    const Case cases[] = {
        {"wait 1\nexpect level 7\n", "expected level 7, got 0"},
        {"expect nosuchfield 1\n", "no field nosuchfield"},
        {"jump 3\n", "script line 1: unknown command jump"},
        {"click Nowhere/Button\n", "no active object Nowhere/Button"},
    };
    for (const Case& c : cases) {
        Write(dir / "qa.txt", c.script);
        const Outcome o = Plinthor("--headless --script " + (dir / "qa.txt").string() + " --data-dir " +
                                   (dir / "data").string());
        EXPECT_NE(o.status, 0) << c.script;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
}

// A building order naming a building that has no asset stops the run with the reason
// instead of waiting behind the loading screen for ever.
TEST(HeadlessCli, ABuildingThatCannotBeLoadedFailsTheRun) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    {
        auto store = engine::PreferenceStore::Open(dir / "data" / "preferences.db");
        store->SetString("building_order", "999,1");
        ASSERT_TRUE(store->Flush());
    }
    const Outcome o = Plinthor("--headless --seconds 30 --data-dir " + (dir / "data").string() +
                               " --report " + (dir / "r.json").string());
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("load error"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("Building-999"), std::string::npos) << o.output;
    EXPECT_NE(Read(dir / "r.json")["loadError"].get<std::string>(), "");
}

} // namespace
