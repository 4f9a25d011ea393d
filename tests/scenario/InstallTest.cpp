/*
 * Installs the built game into a temporary prefix, checks the installed files, then moves the
 * prefix and runs the game from its new place. The order matters: the file checks use the first
 * location, which is gone after the move. Shell() carries out the steps and Read() fetches the
 * manual page and the log that the text checks search.
 */
#include "app/OptionTable.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// A missing file reads as an empty string, so the searches for expected text then fail.
std::string Read(const std::filesystem::path& f) {
    std::stringstream s;
    s << std::ifstream(f).rdbuf();
    return s.str();
}

// Gives the command's exit code, or -1 if it did not exit normally, for example when killed by a
// signal.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Have(const std::string& tool) {
    return Shell("command -v " + tool + " >/dev/null 2>&1") == 0;
}

// What a packager does: install into a prefix, check the desktop files, and start the
// installed game where the source tree cannot help it find its assets.
TEST(InstallTest, TheInstalledGameRunsOnItsOwnFiles) {
    testsupport::TempDir tmp;
    const auto prefix = tmp / "prefix";
    ASSERT_EQ(Shell(std::string(CMAKE_COMMAND) + " --install " + PLINTHOR_BUILD_DIR + " --prefix " +
                    prefix.string() + " >/dev/null"),
              0);
    const std::string id = "org.plinthor.Tycoon";
    for (const std::string& file : std::vector<std::string>{
             "bin/plinthor", "share/plinthor/audio/click.wav", "share/plinthor/buildings/Building-1.json",
             "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml",
             "share/man/man6/plinthor.6"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(
            std::filesystem::is_regular_file(prefix / "share/icons/hicolor" / side / "apps" / (id + ".png")))
            << side;
    }
    // The manual page is written from the table --help prints.
    const std::string man = Read(prefix / "share/man/man6/plinthor.6");
    // Roff writes a literal hyphen as \-, so --headless has to be looked up as \-\-headless.
    for (const app::OptionHelp& o : app::OptionTable::Options()) {
        std::string roff;
        for (char c : o.flag) {
            roff += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        EXPECT_NE(man.find(".B " + roff), std::string::npos) << o.flag;
    }
    for (const app::KeyHelp& k : app::OptionTable::Keys()) {
        EXPECT_NE(man.find(".B " + std::string(k.key)), std::string::npos) << k.key;
    }
    // The two validators are optional: without the tool its check is skipped and the test goes on.
    if (Have("appstreamcli")) {
        EXPECT_EQ(Shell("appstreamcli validate --no-net " +
                        (prefix / "share/metainfo" / (id + ".metainfo.xml")).string() + " >/dev/null"),
                  0);
    }
    if (Have("desktop-file-validate")) {
        EXPECT_EQ(
            Shell("desktop-file-validate " + (prefix / "share/applications" / (id + ".desktop")).string()),
            0);
    }

    // A package is unpacked elsewhere than it was built for: move the whole prefix.
    const auto moved = tmp / "elsewhere";
    // Both names lie in the same temporary folder, so a plain rename is enough. Any path fixed at
    // install time now points nowhere.
    std::filesystem::rename(prefix, moved);
    const auto data = tmp / "data";
    std::string game =
        (moved / "bin/plinthor").string() + " --headless --seconds 5 --data-dir " + data.string();
    // A private mount namespace hides the source tree behind an empty folder.
    if (Shell("unshare -rm true 2>/dev/null") == 0) {
        // The -r option maps the user to root inside the namespace, which the mount needs. Where
        // namespaces are refused, the game runs unhidden and the log check below still tells which
        // assets it used. With exec, the shell's exit status is the game's own.
        game = "unshare -rm sh -c 'mount -t tmpfs none " + std::string(PLINTHOR_SOURCE_DIR) + " && exec " +
               game + "'";
    }
    ASSERT_EQ(Shell(game + " 2>/dev/null"), 0) << game;
    const std::string log = Read(data / "engine.log");
    // The newline ends the path, so a longer path that merely starts the same does not match.
    EXPECT_NE(log.find("Assets from " + (moved / "share/plinthor").string() + "\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

} // namespace
