/*
 * Keeps the wording of the command-line options and keys in two constant tables and prints it in
 * two forms, plain help text and a roff manual page. Usage sends each row through HelpLine, which
 * pads and wraps it. ManPage sends the same rows through Roff, which escapes them, and splits the
 * options into two sections by their headless mark. Both walk the tables from top to bottom, so
 * the order of the rows is the order in print.
 */
#include "app/OptionTable.h"

#include <algorithm>

namespace app {

namespace {
// Some rows lean on their neighbours: the text of --screenshot ends in dots that --after takes up,
// and --headless ends in a colon, so the rows marked true have to follow it directly. A row that
// leaves out the last value is not headless. Defaults named in a text are only words, so a default
// that changes elsewhere must be changed here by hand.
constexpr OptionHelp kOptions[] = {
    {"--window", "WxH",
     "window size in pixels (default 540x960; else the size the window had when last closed)"},
    {"--fullscreen", "", "start in fullscreen (F11 switches)"},
    {"--screenshot", "FILE.png", "save a frame and exit..."},
    {"--audio-dump", "FILE.wav", "mix by the game clock, no sound device, and write the mix to FILE.wav"},
    {"--after", "SECONDS", "...after this many game seconds (default 0)"},
    {"--data-dir", "DIR",
     "where saves, logs and crash reports go (else $PLINTHOR_DATA_DIR; else saves in $XDG_DATA_HOME/plinthor "
     "or ~/.local/share/plinthor, logs in $XDG_STATE_HOME/plinthor or ~/.local/state/plinthor)"},
    {"--assets", "DIR",
     "the game's assets (default: ../share/plinthor or assets/ beside the program, else the "
     "source tree)"},
    {"--region", "CODE",
     "the player's two-letter region (default: from the locale); in a consent region (DE, FR, GB...) the "
     "game "
     "first asks for consent"},
    {"--settings", "FILE", "the settings file (default: settings.json in the data directory, when present)"},
    {"--ab-url", "URL", "the A/B file's address, instead of the settings file's"},
    {"--analytics-url", "URL",
     "upload the analytics events to this batch endpoint (a PostHog /batch/ address), after consent"},
    {"--events", "", "print the stored analytics events as JSON lines and exit"},
    {"--cp-server", "URL",
     "development: initialise the cross-promotion kit against this campaign server (see "
     "plinthor-campaign-server); by default the kit stays idle"},
    {"--cp-app-id", "ID", "development: the app id the kit asks the campaign server for (default 1)"},
    {"--simulate-low-memory", "", "raise a low-memory warning once the game is up"},
    {"--check-ab", "FILE", "check an A/B file and show what each case changes; exit 0 if usable"},
    {"--seed", "N", "the random seed (default: fixed when headless or for a screenshot, else drawn)"},
    {"--render-cards", "DIR", "draw the world map's card picture of every landmark into DIR and exit"},
    {"--ad-fill", "SHARE", "share of ad requests the local ad network fills, 0.0 to 1.0 (default 1.0)"},
    {"--ad-latency", "S", "seconds the local ad network takes to answer a request (default 0.5)"},
    {"--ad-seed", "N", "seed of the local ad network's draws (default 1)"},
    {"--debug-console", "", "open the debug console (toggle with the ` key)"},
    {"--dev", "", "a development build: the developer panel on the game screen, the test ad units"},
    {"--no-vsync", "", "draw without vsync, capped at the display's rate (60 when it does not say)"},
    {"--script", "FILE",
     "play a QA script in the window and close with its result; with --headless, without one (see "
     "docs/headless-runner.md)"},
    {"--autosave", "SECONDS", "real seconds between autosaves during play (default 30, 0: none)"},
    {"--export-save", "FILE", "write the save to FILE (JSON with a version and a checksum) and exit"},
    {"--import-save", "FILE", "check FILE and replace the save with it (the old one is kept) and exit"},
    {"--list-backups", "", "list the backups of the save and exit"},
    {"--restore-backup", "NAME", "replace the save with a backup (the old one is kept) and exit"},
    {"--headless", "", "run without a window, as fast as it can:"},
    {"--seconds", "S", "game seconds to run (default 60; with --script, a limit)", true},
    {"--frame", "S", "game seconds per frame (default 1/60)", true},
    {"--autoplay", "", "a simple player buys upgrades and goes on after each landmark", true},
    {"--autoplay-bonuses", "", "--autoplay that also taps bonuses and takes their rewards", true},
    {"--strategy", "STRATEGY", "its buying: cheapest-first (default), earning-first, workers-first", true},
    {"--tuning", "FILE", "tuning keys (a JSON object) written to the store before the run", true},
    {"--report", "FILE", "write what happened as JSON at the end (in the window too, with --script)", true},
    {"--pref-int", "KEY=N", "start from a saved whole number, written before the game starts (repeatable)",
     true},
    {"--pref-text", "KEY=TEXT", "start from a saved text, written before the game starts (repeatable)", true},
    {"--clock-runs", "", "the wall clock the game sees moves on with game time (default: still within a launch)",
     true},
    {"--version", "", "print the version and exit"},
    {"--help", "", "print this help and exit"},
};

// A key and its text must each stay free of line breaks, because the manual page gives each of
// them exactly one roff line.
constexpr KeyHelp kKeys[] = {
    {"Esc", "close the open panel; with none open, ask whether to quit"},
    {"Ctrl+Q", "save and quit"},
    {"1", "buy an earning upgrade (as the HUD button)"},
    {"2", "buy a speed upgrade (as the HUD button)"},
    {"3", "buy a worker (as the HUD button)"},
    {"F11", "fullscreen on or off"},
    {"F12", "save a screenshot into the data folder"},
    {"`", "show or hide the debug console"},
};

// `left` padded to the text column, then `text` wrapped at 79 columns under that column.
std::string HelpLine(std::string left, std::string_view text) {
    // The text has 79 - 28 = 51 columns. Sizes are counted in bytes, which matches columns on the
    // screen only for plain ASCII.
    constexpr std::size_t column = 28;
    constexpr std::size_t width = 79;
    std::string out;
    // At least two spaces part the left side from the text. "  --help" grows from 8 to 28
    // characters; a left side of more than 26 pushes the text to the right, on the first line
    // only.
    left.resize(std::max(column, left.size() + 2), ' ');
    std::string line = left;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view word = text.substr(at, end - at);
        // A line that holds just its 28 columns of padding is not flushed, so a word of more than
        // 51 characters goes out whole and overruns the width instead of leaving a blank line. For
        // --window the first line reaches column 76 with "else the"; adding "size" would make 76 +
        // 1 + 4 = 81, so that word opens the next line.
        if (line.size() > column && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = std::string(column, ' ');
        } else if (line.size() > column || (line.size() == column && line.back() != ' ')) {
            line += ' ';
        }
        line += word;
        // After the last word this lies one past the end of the text, which ends the loop.
        at = end + 1;
    }
    // The line being filled has not been flushed yet. An empty text gives the padded left side
    // alone.
    return out + line + "\n";
}

// Gives "--window WxH", or the bare flag with no trailing space when the option takes no argument.
std::string Flag(const OptionHelp& o) {
    return std::string(o.flag) + (o.argument.empty() ? "" : " " + std::string(o.argument));
}

// roff treats a leading dot or quote as a request and a backslash as an escape.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            // A bare - may be set as a typographic hyphen; the escaped form prints the minus sign
            // a user can copy into a shell.
            out += "\\-";
        } else {
            out += c;
        }
    }
    // Only the start of the text is checked, so the text must not contain line breaks. The text of
    // --after begins with "..." and would vanish as an unknown request; the zero-width \& in front
    // makes roff print it. The check can follow the loop because dots and quotes are copied
    // unchanged.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}
} // namespace

// The span views a table with static storage, so it stays valid for the whole program.
std::span<const OptionHelp> OptionTable::Options() {
    return kOptions;
}

std::span<const KeyHelp> OptionTable::Keys() {
    return kKeys;
}

std::string OptionTable::Usage() {
    std::string out = "usage: plinthor [options]\n";
    for (const OptionHelp& o : kOptions) {
        // Headless options are indented by four spaces instead of two and so read as children of
        // --headless, while their texts still start in the shared column.
        out += HelpLine(std::string(o.headless ? "    " : "  ") + Flag(o), o.text);
    }
    out += "keys:\n";
    for (const KeyHelp& k : kKeys) {
        out += HelpLine("  " + std::string(k.key), k.text);
    }
    return out;
}

// Fixed passages are written directly in roff, with their escapes in place, and must not go
// through Roff, which would print the escapes as text. Whatever comes from the tables or the
// caller does go through it.
std::string OptionTable::ManPage(std::string_view version) {
    std::string out = ".TH PLINTHOR 6 \"\" \"Plinthor Tycoon " + Roff(version) + "\" \"Games\"\n";
    out += ".SH NAME\nplinthor \\- idle building game\n";
    out += ".SH SYNOPSIS\n.B plinthor\n[\\fIoptions\\fR]\n";
    out += ".SH DESCRIPTION\n"
           "A crew carries bricks, wood and glass up paths and ramps and places them on a world "
           "landmark; every placed item pays money, and money buys upgrades of earning, worker speed "
           "and worker count. Without a display, run it with \\fB\\-\\-headless\\fR or under "
           "\\fBxvfb\\-run\\fR(1).\n";
    // Called once for each value of the headless mark, so an option lands in exactly one section
    // and keeps its table order there. --headless itself is not marked and appears under OPTIONS.
    auto section = [&out](const char* title, bool headless) {
        out += std::string(".SH ") + title + "\n";
        for (const OptionHelp& o : kOptions) {
            if (o.headless != headless) {
                continue;
            }
            // .TP takes the next line as the tag and what follows as the indented body. The body
            // therefore starts a line of its own, which is where the guard in Roff matters.
            out += ".TP\n.B " + Roff(o.flag) +
                   (o.argument.empty() ? "" : " \\fI" + Roff(o.argument) + "\\fR") + "\n" + Roff(o.text) +
                   "\n";
        }
    };
    section("OPTIONS", false);
    section("HEADLESS OPTIONS", true);
    out += ".SH KEYS\n";
    for (const KeyHelp& k : kKeys) {
        out += ".TP\n.B " + Roff(k.key) + "\n" + Roff(k.text) + "\n";
    }
    // These paths and the exit codes are fixed text, not taken from the tables, so they need an
    // edit when the program's folders or results change.
    out +=
        ".SH FILES\n"
        ".TP\n.I ~/.local/share/plinthor/preferences.db\nthe saved game and settings\n"
        ".TP\n.I ~/.local/state/plinthor/engine.log\nthe log, rotated at 1 MB (engine.log.1, engine.log.2)\n"
        ".TP\n.I ~/.local/state/plinthor/crash\\-*.txt\na report for each crash\n";
    out += ".SH EXIT STATUS\n0 on success; 1 on a failed run (no display, no home folder, a failed "
           "\\fBexpect\\fR, a load error); 2 on a bad command line.\n";
    return out;
}

} // namespace app
