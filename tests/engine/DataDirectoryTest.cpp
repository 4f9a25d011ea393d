/*
 * Checks where the game keeps its saves and logs, and that those folders are made and used.
 * Resolve picks the paths from a command line override, the environment and the password database,
 * the last two passed in as functions so that the real ones play no part. A DataDirectory then
 * creates its folders, after which the logs can be attached to files in them. With a single path,
 * saves and logs share it; with two, the logs go to the second.
 */
#include "engine/DataDirectory.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using engine::DataDirectory;

namespace {

TEST(DataDirectory, ResolvesFlagThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string_view> flag;
        std::map<std::string, std::string> env;
        std::optional<std::string> passwordHome;
        std::optional<std::string> data;
        std::optional<std::string> state;
    };
    // An override sets both folders at once, while the XDG variables set one each. That is why
    // "half the xdg folders" yields nothing at all: data has a place, but state would need a home
    // folder and there is none. The password database counts only when HOME is unset or empty, as
    // "home last" shows by ignoring /etc-home.
    const Case cases[] = {
        {"flag wins, logs beside the saves",
         "/flag",
         {{"PLINTHOR_DATA_DIR", "/env"},
          {"XDG_DATA_HOME", "/xdg"},
          {"XDG_STATE_HOME", "/st"},
          {"HOME", "/home/p"}},
         std::nullopt,
         "/flag",
         "/flag"},
        {"env next",
         std::nullopt,
         {{"PLINTHOR_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}},
         {},
         "/env",
         "/env"},
        {"xdg next",
         std::nullopt,
         {{"XDG_DATA_HOME", "/xdg"}, {"XDG_STATE_HOME", "/st"}, {"HOME", "/home/p"}},
         {},
         "/xdg/plinthor",
         "/st/plinthor"},
        {"home last",
         std::nullopt,
         {{"HOME", "/home/p"}},
         "/etc-home",
         "/home/p/.local/share/plinthor",
         "/home/p/.local/state/plinthor"},
        {"empty values are unset",
         "",
         {{"PLINTHOR_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", ""}, {"HOME", "/h"}},
         {},
         "/h/.local/share/plinthor",
         "/h/.local/state/plinthor"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel"}, {"XDG_STATE_HOME", "rel"}, {"HOME", "/h"}},
         {},
         "/h/.local/share/plinthor",
         "/h/.local/state/plinthor"},
        {"no HOME: the password database",
         std::nullopt,
         {{"HOME", ""}},
         "/var/lib/player",
         "/var/lib/player/.local/share/plinthor",
         "/var/lib/player/.local/state/plinthor"},
        {"both xdg folders need no home",
         std::nullopt,
         {{"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}},
         {},
         "/d/plinthor",
         "/s/plinthor"},
        {"half the xdg folders", std::nullopt, {{"XDG_DATA_HOME", "/d"}}, {}, std::nullopt, std::nullopt},
        {"nothing at all", std::nullopt, {}, {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: null for a variable that is not set, a pointer to the text
        // otherwise. The pointer stays valid because it points into the case, which outlives the
        // call.
        auto env = [&c](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        const auto dir = DataDirectory::Resolve(c.flag, env, [&c] { return c.passwordHome; });
        // Has to be an assertion that stops the test, since the block below reads the expected
        // paths without checking that they are there.
        ASSERT_EQ(dir.has_value(), c.data.has_value()) << c.name;
        if (dir) {
            EXPECT_EQ(dir->Path(), std::filesystem::path(*c.data)) << c.name;
            EXPECT_EQ(dir->StatePath(), std::filesystem::path(*c.state)) << c.name;
        }
    }
    // Relative overrides are taken from the working directory.
    const auto relative = DataDirectory::Resolve("saves/../data", [](const char*) { return nullptr; });
    // The ".." is folded away as well: saves/../data becomes data under the working directory,
    // though no saves folder need exist.
    EXPECT_EQ(relative->Path(), std::filesystem::current_path() / "data");
}

TEST(DataDirectory, FindsTheOverrideArgumentInBothForms) {
    const char* spaced[] = {"game", "--headless", "--data-dir", "/a"};
    const char* joined[] = {"game", "--data-dir=/b"};
    const char* dangling[] = {"game", "--data-dir"};
    // Begins with the same letters as the real flag, so matching by prefix alone would wrongly
    // take it.
    const char* other[] = {"game", "--data-directory", "/c"};
    EXPECT_EQ(DataDirectory::FindOverride(4, spaced), "/a");
    EXPECT_EQ(DataDirectory::FindOverride(2, joined), "/b");
    // The flag as the last argument has no value after it, which counts as no override.
    EXPECT_EQ(DataDirectory::FindOverride(2, dangling), std::nullopt);
    EXPECT_EQ(DataDirectory::FindOverride(3, other), std::nullopt);
}

TEST(DataDirectory, IsCreatedOnFirstUseAndHoldsTheLogs) {
    testsupport::TempDir tmp;
    const DataDirectory dir(tmp / "deep/er/plinthor");
    std::string error;
    ASSERT_TRUE(dir.Create(error)) << error;
    ASSERT_TRUE(dir.Create(error)) << "a second call finds it there";
    ASSERT_TRUE(dir.AttachLogs());
    engine::EngineLog().Warning("engine line for the file");
    engine::CrashLog().Error("crash line for the file");
    // The logs are shared by the whole process, so they are detached before the folder goes away
    // and before the second half attaches them elsewhere.
    engine::EngineLog().DetachFile();
    engine::CrashLog().DetachFile();
    auto read = [](const std::filesystem::path& f) {
        std::stringstream s;
        s << std::ifstream(f).rdbuf();
        return s.str();
    };
    EXPECT_NE(read(dir.Path() / "engine.log").find("engine line for the file"), std::string::npos);
    EXPECT_NE(read(dir.Path() / "crash.log").find("crash line for the file"), std::string::npos);
    EXPECT_EQ(dir.PreferencesFile(), dir.Path() / "preferences.db");

    // Apart, the saves stay in the data folder and the logs go to the state folder.
    const DataDirectory apart(tmp / "data", tmp / "state");
    ASSERT_TRUE(apart.Create(error)) << error;
    ASSERT_TRUE(apart.AttachLogs());
    engine::EngineLog().Info("a line in the state folder");
    engine::EngineLog().DetachFile();
    engine::CrashLog().DetachFile();
    EXPECT_EQ(apart.PreferencesFile(), tmp / "data" / "preferences.db");
    EXPECT_NE(read(tmp / "state" / "engine.log").find("a line in the state folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(tmp / "data" / "engine.log"));

    // A plain file stands where the directory should go, so creating it must fail with a message.
    std::ofstream(tmp / "blocker") << "x";
    EXPECT_FALSE(DataDirectory(tmp / "blocker").Create(error));
    EXPECT_NE(error.find("Cannot create the data directory"), std::string::npos) << error;
}

} // namespace
