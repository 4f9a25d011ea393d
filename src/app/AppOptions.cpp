/*
 * Parses the command line into an AppOptions value. Parse walks the arguments once; each branch
 * checks and stores its own option, and the first mistake ends the walk with a message. Rules
 * between options are checked after the loop, so the order of the arguments does not matter to
 * them, and the data folder is resolved last. The small parsers at the top accept a text only when
 * it is used up to its end.
 */
#include "app/AppOptions.h"

#include "app/OptionTable.h"
#include "engine/DataDirectory.h"
#include "engine/Device.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace app {

namespace {
// Takes x or X as the separator and sides from 64 to 16384. Both numbers must fill their part
// exactly: 540x960 passes, while 540x960px fails because characters are left over. The outputs may
// already be changed when it returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [p1, e1] = std::from_chars(begin, begin + x, w);
    auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
    return e1 == std::errc() && e2 == std::errc() && p1 == begin + x && p2 == end && w >= 64 && h >= 64 &&
           w <= 16384 && h <= 16384;
}

// Accepts what strtod does, such as 1e3, but isfinite turns away inf and nan, and the range ends
// at one day, 86400 seconds. Other options reuse it for shares and latencies and narrow the range
// themselves.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out >= 0.0 &&
           out <= 86400.0;
}
// KEY=VALUE with a key that is not empty.
bool SplitPref(const std::string& text, std::string& key, std::string& value) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    // The split is at the first '=', so a=b=c gives the key a and the value b=c; the value may be
    // empty.
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

// Reading into an unsigned type accepts no sign, so -1 and +1 both fail, and a number too large
// for 64 bits is an error instead of wrapping round.
bool ParseSeed(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, e] = std::from_chars(text.data(), end, out);
    return !text.empty() && e == std::errc() && p == end;
}
} // namespace

// The error text must be empty on entry: many branches keep a message that is already there, so
// that "needs a value" from the value lambda is not replaced by the hint about the format. On
// failure no partly filled options are returned.
std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    // These record that an option was given, whatever its value, for the checks after the loop.
    bool afterGiven = false;
    bool frameGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" is the same as "--name value".
        std::string a = args[i];
        std::optional<std::string> inlineValue;
        // Cutting at the first '=' leaves any further ones in the value: --pref-text=mode=fast
        // becomes the option --pref-text with the value mode=fast.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            inlineValue = a.substr(eq + 1);
            a.resize(eq);
        }
        // Fetches the current option's value: the inline one if there is one, else the next
        // argument, moving i on so that the loop does not read it as an option. Resetting
        // inlineValue marks it as used, which the check at the end of the loop relies on. The next
        // argument is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                inlineValue.reset();
                return true;
            }
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--window") {
            if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight)) {
                error = error.empty() ? "--window takes WIDTHxHEIGHT, for example 540x960" : error;
                return std::nullopt;
            }
            o.windowGiven = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.screenshot = v;
        } else if (a == "--audio-dump") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.audioDump = v;
        } else if (a == "--after") {
            if (!value(v) || !ParseSeconds(v, o.screenshotAfter)) {
                error = error.empty() ? "--after takes a number of seconds" : error;
                return std::nullopt;
            }
            afterGiven = true;
        } else if (a == "--data-dir") {
            if (!value(v)) {
                return std::nullopt;
            }
            // An empty folder name would silently mean the real save folder.
            if (v.empty()) {
                error = "--data-dir needs a folder name, not an empty one";
                return std::nullopt;
            }
            o.dataDir = v;
        } else if (a == "--autosave") {
            if (!value(v) || !ParseSeconds(v, o.autosaveSeconds)) {
                error = error.empty() ? "--autosave takes the seconds between autosaves (0: none)" : error;
                return std::nullopt;
            }
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--clock-runs") {
            o.clockRuns = true;
        } else if (a == "--seconds") {
            if (!value(v) || !ParseSeconds(v, o.seconds)) {
                error = error.empty() ? "--seconds takes a number of game seconds" : error;
                return std::nullopt;
            }
            o.secondsGiven = true;
        } else if (a == "--frame") {
            // Zero passes ParseSeconds, so the lower bound here is what keeps out a frame of no
            // length.
            if (!value(v) || !ParseSeconds(v, o.frameSeconds) || o.frameSeconds < 0.001 ||
                o.frameSeconds > 0.25) {
                error = error.empty() ? "--frame takes a frame length from 0.001 to 0.25 seconds" : error;
                return std::nullopt;
            }
            frameGiven = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--autoplay-bonuses") {
            // Switches autoplay on as well, so --autoplay need not be given and the --headless
            // check covers this option too.
            o.autoplay = true;
            o.autoplayBonuses = true;
        } else if (a == "--strategy") {
            if (!value(v) || (v != "cheapest-first" && v != "earning-first" && v != "workers-first")) {
                error = "--strategy takes cheapest-first, earning-first or workers-first";
                return std::nullopt;
            }
            o.strategy = v;
        } else if (a == "--tuning") {
            if (!value(v) || v.empty()) {
                error = "--tuning takes a JSON file of tuning keys";
                return std::nullopt;
            }
            o.tuning = v;
        } else if (a == "--report") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.report = v;
        } else if (a == "--script") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.script = v;
        } else if (a == "--assets") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.assets = v;
        } else if (a == "--region") {
            if (!value(v) || !engine::Device::IsRegionCode(v)) {
                error = error.empty() ? "--region takes a two-letter region code, for example DE" : error;
                return std::nullopt;
            }
            o.region = v;
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !ParseSeed(v, seed)) {
                error = error.empty() ? "--seed takes a whole number from 0 to 18446744073709551615" : error;
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--pref-int" || a == "--pref-text") {
            std::string key;
            std::string text;
            if (!value(v) || !SplitPref(v, key, text)) {
                error = error.empty() ? a + " takes KEY=VALUE" : error;
                return std::nullopt;
            }
            if (a == "--pref-text") {
                o.prefs[key] = text;
            } else {
                // Numbers must fit in 32 bits, so 3000000000 is refused. When a key is given
                // twice, the later option wins, even if the other was of the other type.
                std::int32_t number = 0;
                const char* end = text.data() + text.size();
                auto [p, e] = std::from_chars(text.data(), end, number);
                if (text.empty() || e != std::errc() || p != end) {
                    error = "--pref-int takes KEY=N with a whole number N";
                    return std::nullopt;
                }
                o.prefs[key] = number;
            }
        } else if (a == "--export-save" || a == "--import-save") {
            if (!value(v) || v.empty()) {
                error = a + " takes a file";
                return std::nullopt;
            }
            (a == "--export-save" ? o.exportSave : o.importSave) = v;
        } else if (a == "--list-backups") {
            o.listBackups = true;
        } else if (a == "--restore-backup") {
            if (!value(v) || v.empty()) {
                error = "--restore-backup takes a backup name (see --list-backups)";
                return std::nullopt;
            }
            o.restoreBackup = v;
        } else if (a == "--settings") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.settings = v;
        } else if (a == "--ab-url") {
            // Only the scheme is checked, and in lower case; the rest of the address is stored
            // unread. --analytics-url and --cp-server follow the same rule.
            if (!value(v) || !(v.starts_with("http://") || v.starts_with("https://"))) {
                error = error.empty() ? "--ab-url takes an http:// or https:// address" : error;
                return std::nullopt;
            }
            o.abUrl = v;
        } else if (a == "--analytics-url") {
            if (!value(v) || !(v.starts_with("http://") || v.starts_with("https://"))) {
                error = error.empty() ? "--analytics-url takes an http:// or https:// address" : error;
                return std::nullopt;
            }
            o.analyticsUrl = v;
        } else if (a == "--events") {
            o.events = true;
        } else if (a == "--cp-server") {
            if (!value(v) || !(v.starts_with("http://") || v.starts_with("https://"))) {
                error = error.empty() ? "--cp-server takes an http:// or https:// address" : error;
                return std::nullopt;
            }
            o.cpServer = v;
        } else if (a == "--cp-app-id") {
            char* end = nullptr;
            // Without a value strtol does not run and end stays null, which the next test catches
            // before it reads through the pointer. An empty text needs its own test, because
            // strtol returns 0 for it with end at the terminator. The upper limit keeps the cast
            // to int exact where long is wider.
            const long n = value(v) ? std::strtol(v.c_str(), &end, 10) : -1;
            if (end == nullptr || *end != '\0' || v.empty() || n < 0 || n > 2147483647L) {
                error = error.empty() ? "--cp-app-id takes a whole number from 0" : error;
                return std::nullopt;
            }
            o.cpAppId = static_cast<int>(n);
        } else if (a == "--simulate-low-memory") {
            o.simulateLowMemory = true;
        } else if (a == "--check-ab") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.checkAb = v;
        } else if (a == "--render-cards") {
            if (!value(v)) {
                return std::nullopt;
            }
            o.renderCards = v;
        } else if (a == "--ad-fill") {
            double fill = 0.0;
            // The share is parsed as if it were seconds and then capped: 0.5 passes, 1.5 is
            // refused here, and a negative number has already failed.
            if (!value(v) || !ParseSeconds(v, fill) || fill > 1.0) {
                error = error.empty() ? "--ad-fill takes a share of filled ad requests from 0.0 to 1.0" : error;
                return std::nullopt;
            }
            o.adFill = fill;
        } else if (a == "--ad-latency") {
            double latency = 0.0;
            if (!value(v) || !ParseSeconds(v, latency) || latency > 3600.0) {
                error = error.empty() ? "--ad-latency takes the seconds an ad takes to load, 0 to 3600" : error;
                return std::nullopt;
            }
            o.adLatency = latency;
        } else if (a == "--ad-seed") {
            if (!value(v)) {
                return std::nullopt;
            }
            unsigned long long seed = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // The seed is read into a wider type and then compared, so 4294967296 is refused and
            // not cut to 0 by the cast.
            if (ec != std::errc() || end != v.data() + v.size() || seed > 0xFFFFFFFFull) {
                error = "--ad-seed takes a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            o.adSeed = static_cast<std::uint32_t>(seed);
        } else if (a == "--debug-console") {
            o.debugConsole = true;
        } else if (a == "--dev") {
            o.development = true;
        } else if (a == "--no-vsync") {
            o.vsync = false;
        } else if (a == "--help" || a == "-h") {
            // This only sets a flag: the arguments after it are still parsed and can still fail.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
        // An inline value that is still here was not fetched, so the option is a plain switch:
        // --fullscreen=1 is refused.
        if (inlineValue) {
            error = a + " takes no value";
            return std::nullopt;
        }
    }
    // The test looks at the file name, so --screenshot with an empty name counts as not given.
    if (afterGiven && o.screenshot.empty()) {
        error = "--after goes with --screenshot FILE.png";
        return std::nullopt;
    }
    // The flags are tested and not the numbers, so even --seconds 0 is refused without --headless.
    if (!o.headless &&
        (o.autoplay || o.secondsGiven || frameGiven || !o.tuning.empty() || !o.prefs.empty() || o.clockRuns)) {
        error = "--seconds, --frame, --autoplay, --tuning, --pref-* and --clock-runs go with --headless";
        return std::nullopt;
    }
    // A report may also come from a scripted run with a window, hence a check apart from the one
    // above.
    if (!o.headless && !o.report.empty() && o.script.empty()) {
        error = "--report goes with --headless or --script";
        return std::nullopt;
    }
    if (!o.script.empty() && !o.screenshot.empty()) {
        error =
            "--screenshot does not go with --script: take screenshots with the script's screenshot command";
        return std::nullopt;
    }
    // An empty folder name reaches Resolve as nullopt, which leaves the choice of folder to it.
    // The string is a named local because the view passed below points into it.
    const std::string given = o.dataDir.string();
    if (const auto folder = engine::DataDirectory::Resolve(
            given.empty() ? std::nullopt : std::optional<std::string_view>(given))) {
        o.dataDir = folder->Path();
        o.stateDir = folder->StatePath();
    } else {
        // A folder that cannot be resolved is not a parse error: the options are still returned,
        // with noHome set for the caller to act on.
        o.noHome = true;
    }
    return o;
}

std::string AppOptions::Usage() {
    return OptionTable::Usage();
}

} // namespace app
