/*
 * Checks the two places where engine::Log keeps its lines: an attached file and a ring in memory
 * read through Entries. The file tests write into a temporary folder, detach the log and then read
 * the files back, while the ring test attaches none. One fixed instant also pins down the time
 * stamp format.
 */
#include "engine/Log.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string and no error.
std::string Read(const std::filesystem::path& f) {
    std::stringstream s;
    s << std::ifstream(f).rdbuf();
    return s.str();
}

TEST(Log, FileLinesCarryAUtcTimeAndTheLevel) {
    testsupport::TempDir tmp;
    engine::Log log("test");
    ASSERT_TRUE(log.AttachFile(tmp / "t.log"));
    log.Warning("the stairs are wet");
    log.DetachFile();
    // regex_match has to cover the entire text, so this also proves that the file holds exactly
    // one line and ends with its newline.
    const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[warning\] the stairs are wet\n)");
    EXPECT_TRUE(std::regex_match(Read(tmp / "t.log"), line)) << Read(tmp / "t.log");
    // 2027-01-02 09:23:34.120 UTC.
    const auto when = std::chrono::sys_days(std::chrono::year(2027) / 1 / 2) + std::chrono::hours(9) +
                      std::chrono::minutes(23) + std::chrono::seconds(34) + std::chrono::milliseconds(120);
    // The single-digit month, day and hour show the padding: 1, 2 and 9 become 01, 02 and 09.
    EXPECT_EQ(engine::Log::TimeStamp(when), "2027-01-02T09:23:34.120Z");
}

// The ring overwrites its oldest slot in place once full: the console still sees the
// newest lines oldest first, with each slot's text whole whatever the earlier text's length.
TEST(Log, FullRingKeepsTheNewestEntriesInOrder) {
    // With three slots, "d" overwrites "a" and the fifth line overwrites the second. The slots
    // then hold d, fifth, c, which Entries must return as c, d, fifth.
    engine::Log log("test", 3);
    const std::vector<std::string> lines = {"a", "a line long enough to leave the small-string buffer", "c",
                                            "d", "the fifth line, also longer than a short string"};
    for (const std::string& line : lines) {
        log.Info(line);
    }
    std::vector<std::string> texts;
    for (const engine::LogEntry& e : log.Entries()) {
        texts.push_back(e.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"c", "d", lines[4]}));
    // Two of the lines contain "long", but the second has been overwritten.
    EXPECT_EQ(log.Count("long"), 1u);
    // Clearing a ring that has wrapped must also reset where it starts, or the next entry would
    // not be found at index 0.
    log.Clear();
    log.Warning("after clear");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "after clear");
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
}

TEST(Log, RotatesAtTheCapAndKeepsTheNewestFiles) {
    testsupport::TempDir tmp;
    const auto file = tmp / "engine.log";
    std::ofstream(file) << std::string(150, 'x') << "\n"; // a previous launch's lines count
    engine::Log log("test");
    // The 3 includes the live file, so engine.log.2 is the last name that may exist.
    ASSERT_TRUE(log.AttachFile(file, {.maxBytes = 400, .files = 3}));
    // A line takes at least 50 bytes with its 24-character time stamp, so 40 of them exceed the
    // 1200 bytes that three files may hold, and the first lines must be dropped.
    for (int i = 0; i < 40; ++i) {
        log.Info("line " + std::to_string(i) + " of the rotation test");
    }
    log.DetachFile();
    for (const auto& name : {"engine.log", "engine.log.1", "engine.log.2"}) {
        ASSERT_TRUE(std::filesystem::exists(tmp / name)) << name;
        EXPECT_LE(std::filesystem::file_size(tmp / name), 400u) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(tmp / "engine.log.3"));
    // Newest last in the live file, the older ones shifted up, the oldest dropped.
    EXPECT_NE(Read(file).find("line 39 "), std::string::npos);
    const std::string previous = Read(tmp / "engine.log.1");
    const std::string oldest = Read(tmp / "engine.log.2");
    ASSERT_FALSE(previous.empty());
    // Compares the last line number in the older file with the first in the newer one. The + 5
    // skips "line ", and stoi stops at the space after the digits.
    EXPECT_LT(std::stoi(oldest.substr(oldest.rfind("line ") + 5)),
              std::stoi(previous.substr(previous.find("line ") + 5)));
    EXPECT_EQ((Read(file) + previous + oldest).find("line 0 "), std::string::npos);
    EXPECT_EQ((Read(file) + previous + oldest).find("xxxx"), std::string::npos);
}

} // namespace
