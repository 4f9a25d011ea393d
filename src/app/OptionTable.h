#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

// One command-line option as the help text and the manual page describe it.
struct OptionHelp {
    std::string_view flag;     // "--window"
    std::string_view argument; // "WxH", or empty
    std::string_view text;
    bool headless = false; // only with --headless
};

// One key of the windowed game.
struct KeyHelp {
    std::string_view key; // "Ctrl+Q"
    std::string_view text;
};

// The options and keys of the game, written once: `--help` and the manual page
// (generated at build time by tools/manpage) are both printed from these tables.
class OptionTable {
public:
    static std::span<const OptionHelp> Options();
    static std::span<const KeyHelp> Keys();

    // The text of `plinthor --help`.
    static std::string Usage();
    // The plinthor(6) manual page in roff, for the given version.
    static std::string ManPage(std::string_view version);
};

} // namespace app
