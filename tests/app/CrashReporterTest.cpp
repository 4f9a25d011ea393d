/*
 * Crashes a helper program in each fatal way, in a process of its own, and checks the report it
 * leaves in a temporary folder. A second test then opens the same folder through SaveFolder, as a
 * next launch would, and checks that the crash is announced at the first opening but not at the
 * second. The crashes run through std::system because a fatal signal raised here would end the
 * test program itself.
 */
#include "app/CrashReporter.h"

#include "app/SaveFolder.h"
#include "support/TempDir.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace app {
namespace {

std::string Read(const std::filesystem::path& f) {
    std::stringstream s;
    s << std::ifstream(f).rdbuf();
    return s.str();
}

// Files in the folder that are not reports, such as engine.log, are passed over by the name check.
std::vector<std::filesystem::path> Reports(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("crash-") && name.ends_with(".txt")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(CrashReporter, EachFatalSignalLeavesAReportAndStillEndsTheProcess) {
    // The stack case ends in SIGSEGV like the first one, but a signal handler cannot run on a
    // stack that is used up, so its report depends on the handler having a stack of its own.
    const struct {
        const char* how;
        int signal;
        const char* name;
    } cases[] = {
        {"segv", SIGSEGV, "SIGSEGV"}, {"abort", SIGABRT, "SIGABRT"}, {"fpe", SIGFPE, "SIGFPE"},
        {"ill", SIGILL, "SIGILL"},    {"bus", SIGBUS, "SIGBUS"},     {"stack", SIGSEGV, "SIGSEGV"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the count of reports below at exactly one.
        testsupport::TempDir state;
        const std::string command =
            std::string(CRASH_ON_PURPOSE) + " " + state.Path().string() + " " + c.how + " 2>/dev/null";
        const int status = std::system(command.c_str());
        // The shell reports a child killed by signal N as 128 + N.
        ASSERT_TRUE(WIFEXITED(status)) << c.how;
        // With SIGABRT as signal 6, the expected exit status is 128 + 6 = 134; a helper that wrote
        // its report and then exited normally would fail here.
        EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal) << c.how;

        const auto reports = Reports(state.Path());
        ASSERT_EQ(reports.size(), 1u) << c.how;
        EXPECT_TRUE(
            std::regex_search(reports[0].filename().string(), std::regex(R"(^crash-\d{8}T\d{6}Z\.txt$)")))
            << reports[0];
        const std::string text = Read(reports[0]);
        EXPECT_NE(text.find(std::string("signal: ") + c.name), std::string::npos) << text;
        EXPECT_NE(text.find("version: Plinthor Tycoon test"), std::string::npos) << text;
        // The innermost function of ours: the one that faulted, or the one that overflowed.
        const char* crashing = std::string(c.how) == "stack" ? "Recurse" : "CrashOnPurpose";
        EXPECT_NE(text.find(crashing), std::string::npos) << "the crashing function is named\n" << text;
        EXPECT_NE(text.find("[info] about to crash on purpose"), std::string::npos) << "the last log lines\n"
                                                                                    << text;
    }
}

TEST(CrashReporter, TheNextLaunchNamesTheReportOnce) {
    testsupport::TempDir state;
    const std::string command =
        std::string(CRASH_ON_PURPOSE) + " " + state.Path().string() + " segv 2>/dev/null";
    ASSERT_NE(std::system(command.c_str()), 0);
    const auto reports = Reports(state.Path());
    ASSERT_EQ(reports.size(), 1u);

    SaveFolder folder;
    std::string error;
    // Opening the folder is what finds the new report, sets the notice and logs it.
    ASSERT_TRUE(folder.Open(state.Path(), error)) << error;
    EXPECT_EQ(folder.CrashNotice(), "The last run crashed; its report is " + reports[0].string());
    EXPECT_NE(Read(state / "engine.log").find("[warning] " + folder.CrashNotice()), std::string::npos);
    // Read at the launch after, the names are demangled for a person.
    EXPECT_NE(Read(reports[0]).find("CrashOnPurpose(char const*)"), std::string::npos) << Read(reports[0]);
    folder.Close();

    // The report file is not removed by this test, so an empty notice means the folder remembers
    // having told of it.
    ASSERT_TRUE(folder.Open(state.Path(), error)) << error;
    EXPECT_EQ(folder.CrashNotice(), "") << "told once";
    folder.Close();
}

} // namespace
} // namespace app
