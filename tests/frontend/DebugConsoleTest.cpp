/*
 * Checks the console's filtering and copying as plain functions on lists built here, so no window
 * is needed. Log entries are narrowed by level and text and the result is joined into one string;
 * events are narrowed by name.
 */
#include "frontend/DebugConsole.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(DebugConsoleTest, FiltersByLevelAndTextAndCopiesWhatItShows) {
    std::vector<engine::LogEntry> entries{
        {engine::LogLevel::Info, "Building-3 loaded", 1.0},
        {engine::LogLevel::Warning, "No audio device", 1.5},
        {engine::LogLevel::Error, "Exception occur at GameManager line 4", 2.0},
    };
    struct Case {
        engine::LogLevel minimum;
        std::string fragment;
        std::size_t expected;
    };
    // The minimum level is inclusive and both conditions must hold. Warning alone keeps the
    // warning and the error, but Warning with "Building" keeps nothing, because the one entry with
    // that text is Info.
    for (const Case& c : {Case{engine::LogLevel::Info, "", 3}, Case{engine::LogLevel::Warning, "", 2},
                          Case{engine::LogLevel::Error, "", 1}, Case{engine::LogLevel::Info, "Building", 1},
                          Case{engine::LogLevel::Warning, "Building", 0}}) {
        EXPECT_EQ(DebugConsole::Filter(entries, c.minimum, c.fragment).size(), c.expected)
            << static_cast<int>(c.minimum) << " '" << c.fragment << "'";
    }
    std::string copied = DebugConsole::Join(DebugConsole::Filter(entries, engine::LogLevel::Warning, ""));
    EXPECT_NE(copied.find("No audio device"), std::string::npos);
    EXPECT_NE(copied.find("Exception occur at GameManager line 4"), std::string::npos);
    EXPECT_EQ(copied.find("Building-3"), std::string::npos);
    // Two entries give two line breaks, so the last line ends with one as well.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 2);
}

} // namespace
} // namespace frontend

TEST(DebugConsoleTest, TheEventsTabFiltersByEventName) {
    const std::vector<frontend::ConsoleEvent> events = {
        {"social", "level_achieved", "level=2"},
        {"analytics", "level_achieved", "level=2"},
        {"social", "bonus_displayed", "bonus=level"},
    };
    EXPECT_EQ(frontend::DebugConsole::FilterEvents(events, "").size(), 3u);
    const auto shown = frontend::DebugConsole::FilterEvents(events, "level_");
    ASSERT_EQ(shown.size(), 2u) << "the name, not the parameter, is matched";
    // The matches keep their order: social first, then analytics.
    EXPECT_EQ(shown[1].destination, "analytics");
}
