#include "engine/PreferenceStore.h"
#include "support/ShellCommand.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using Outcome = testsupport::ShellResult;

// Runs a shell command, its error output folded into the result.
Outcome Shell(const std::string& line) {
    return testsupport::RunShell(line + " 2>&1");
}

// Runs the game binary with `args`.
Outcome Plinthor(const std::string& args) {
    return Shell(std::string(PLINTHOR_BINARY) + " " + args);
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the game is started on it.
    std::ofstream(file) << text;
}

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // The last argument turns parse exceptions off: a missing or malformed file gives a discarded
    // value, for which is_object() is false.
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
    for (const char* field :
         {"buildingsCompleted", "level", "totalMoney", "totalDiamonds", "workers", "completed"}) {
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
    // 61 s of script and two launches' start-up (about 4 s each): the quit came first.
    EXPECT_LT(d["gameSeconds"].get<double>(), 70.0);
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
        {"wait 1e12\n", "script line 1: wait takes a number of seconds up to"},
        {"relaunch 3e11\n", "script line 1: relaunch takes the seconds spent away (up to"},
    };
    for (const Case& c : cases) {
        Write(dir / "qa.txt", c.script);
        const Outcome o = Plinthor("--headless --script " + (dir / "qa.txt").string() + " --data-dir " +
                                   (dir / "data").string());
        EXPECT_NE(o.status, 0) << c.script;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
}

// Scripts and options from a careless or hostile hand: refused with a reason, never read
// for ever or taken for something else.
TEST(HeadlessCli, HostileScriptsAndOptionsAreRefused) {
    testsupport::TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    std::filesystem::create_directories(dir / "folder");
    Write(dir / "big.txt", std::string(2 * 1024 * 1024, '#'));
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--headless --script /dev/zero" + data, "is not a regular file"},
        {"--headless --script " + (dir / "folder").string() + data, "is not a regular file"},
        {"--headless --script " + (dir / "big.txt").string() + data, "is larger than 1024 KB"},
        {"--headless --data-dir ''", "--data-dir needs a folder name"},
        {"--headless --data-dir=", "--data-dir needs a folder name"},
        {"--headless --autoplay=yes" + data, "--autoplay takes no value"},
    };
    for (const Case& c : cases) {
        const Outcome o = Plinthor(c.args);
        EXPECT_EQ(o.status, 2) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
}

TEST(HeadlessCli, CrlfScriptsAndTheEqualsFormOfOptionsWork) {
    testsupport::TempDir dir;
    Write(dir / "qa.txt", "# written on Windows\r\nwait 2\r\nexpect level 0\r\nquit\r\n");
    const Outcome o = Plinthor("--headless --script=" + (dir / "qa.txt").string() +
                               " --data-dir=" + (dir / "data").string());
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "preferences.db"));
}

// ulimit -f used to kill the game with SIGXFSZ at the first write past the limit; now the
// write fails, the store checkpoints and tries again, and the game plays on.
TEST(HeadlessCli, AFileSizeLimitFailsWritesInsteadOfKillingTheGame) {
    testsupport::TempDir dir;
    // The shell applies the limit to the game only.
    const std::string command = "ulimit -f 256; " + std::string(PLINTHOR_BINARY) +
                                " --headless --autoplay --seconds 120 --autosave 0.1 --data-dir " +
                                (dir / "limited").string() + " >/dev/null 2>&1; echo $?";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char status[16] = {};
    ASSERT_NE(std::fgets(status, sizeof status, pipe), nullptr);
    pclose(pipe);
    EXPECT_EQ(std::string(status), "0\n") << "153 would be SIGXFSZ";
    std::ifstream crash(dir / "limited" / "crash.log");
    std::stringstream text;
    text << crash.rdbuf();
    EXPECT_NE(text.str().find("changes failed"), std::string::npos) << "the limit was never reached";
}

// A building order naming a building that has no asset stops the run with the reason
// instead of waiting behind the loading screen for ever.
TEST(HeadlessCli, ABuildingThatCannotBeLoadedFailsTheRun) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    {
        auto store = engine::PreferenceStore::Open(dir / "data" / "preferences.db");
        store->SetString("building_order", "999,1");
        store->SetInt("AbTestIsSet", 1); // drawn earlier: the remote settings keep the stored order
        ASSERT_TRUE(store->Flush());
    }
    const Outcome o = Plinthor("--headless --seconds 30 --data-dir " + (dir / "data").string() +
                               " --report " + (dir / "r.json").string());
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("load error"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("Building-999"), std::string::npos) << o.output;
    EXPECT_NE(Read(dir / "r.json")["loadError"].get<std::string>(), "");
}

TEST(HeadlessCli, VersionIsTheProjectVersion) {
    const Outcome o = Plinthor("--version");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.output, std::string("plinthor ") + PLINTHOR_PROJECT_VERSION + "\n");
}

// With no HOME and no entry in the password database there is nowhere to keep the game:
// it says so and exits 1, rather than writing into the working directory. Needs root, to
// run the game as a user id the password database does not know.
TEST(HeadlessCli, NoHomeFolderAtAllIsAnErrorNotTheWorkingDirectory) {
    if (geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs root and setpriv";
    }
    testsupport::TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all); // a write would succeed
    // A copy the stranger may run: the build tree may sit in a folder only we can enter.
    testsupport::TempDir bin;
    std::filesystem::permissions(
        bin.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                        std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                        std::filesystem::perms::others_exec);
    std::filesystem::copy_file(PLINTHOR_BINARY, bin / "plinthor");
    const Outcome o = Shell("cd " + dir.Path().string() +
                            " && exec setpriv --reuid=48213 --regid=48213 --clear-groups env -u HOME -u "
                            "XDG_DATA_HOME -u XDG_STATE_HOME -u PLINTHOR_DATA_DIR " +
                            (bin / "plinthor").string() + " --headless --seconds 1");
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(
        o.output.find("plinthor: no home folder: HOME is not set and the password database has no entry "
                      "for user 48213"),
        std::string::npos)
        << o.output;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// The A/B file check: 0 with each case's table for a usable file, 1 with the reasons.
TEST(HeadlessCli, CheckAbTellsAUsableFileFromABrokenOne) {
    testsupport::TempDir dir;
    const Outcome good = Plinthor("--check-ab docs/ab-example.json");
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("upgrade_time_seconds = 24"), std::string::npos) << good.output;
    Write(dir / "bad.json", R"({"DefaultValues":{"building_order":"1,2","max_worker_order":"20"}})");
    const Outcome bad = Plinthor("--check-ab " + (dir / "bad.json").string());
    EXPECT_EQ(bad.status, 1) << bad.output;
    EXPECT_NE(bad.output.find("building_order has 2 entries, max_worker_order 1"), std::string::npos)
        << bad.output;
    EXPECT_EQ(Plinthor("--check-ab " + (dir / "none.json").string()).status, 1);
}

// The settings file and --ab-url reach the remote settings: a refused address ends in the
// failover table, and the report says the user is not drawn yet.
TEST(HeadlessCli, TheSettingsFileAndTheAbUrlReachTheRemoteSettings) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    Write(dir / "data" / "settings.json", R"({"ab_release_url":"http://127.0.0.1:9/ab.json","ab_deadline_ms":500})");
    const Outcome o = Plinthor("--headless --seconds 6 --data-dir " + (dir / "data").string() + " --report " +
                               (dir / "r.json").string());
    ASSERT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(Read(dir / "r.json")["abTestState"].get<std::string>(), "undrawn");
    std::ifstream log(dir / "data" / "engine.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Error in Fetching Json :  "), std::string::npos);
    EXPECT_NE(text.str().find("Applying failover Values"), std::string::npos);

    Write(dir / "data" / "settings.json", R"({"ab_release_ulr":"x"})");
    const Outcome typo = Plinthor("--headless --seconds 1 --data-dir " + (dir / "data").string());
    EXPECT_EQ(typo.status, 2);
    EXPECT_NE(typo.output.find("unknown setting"), std::string::npos) << typo.output;
    EXPECT_EQ(Plinthor("--headless --ab-url ftp://x --data-dir " + (dir / "data").string()).status, 2);
}

} // namespace

namespace {

// What a balance report reads: a sample every game minute, and strategies that buy differently.
TEST(HeadlessCli, ReportsSampleEveryGameMinuteAndStrategiesBuyTheirKind) {
    testsupport::TempDir dir;
    std::map<std::string, nlohmann::json> reports;
    for (const std::string strategy : {"earning-first", "workers-first"}) {
        const auto report = dir / (strategy + ".json");
        const Outcome o = Plinthor("--headless --autoplay --seconds 600 --strategy " + strategy + " --data-dir " +
                                   (dir / strategy).string() + " --report " + report.string());
        ASSERT_EQ(o.status, 0) << o.output;
        reports[strategy] = Read(report);
    }
    const auto& samples = reports["workers-first"]["samples"];
    ASSERT_EQ(samples.size(), 10u);
    EXPECT_NEAR(samples[3]["gameSeconds"].get<double>(), 180.0, 1.0 / 60.0);
    EXPECT_GT(samples[9]["earningPerSecond"].get<double>(), 0.0);
    EXPECT_GT(reports["workers-first"]["workers"].get<int>(), reports["earning-first"]["workers"].get<int>());
}

} // namespace
