/*
 * Feeds argument lists to the command line parser and checks the options it returns, or the reason
 * it gives for refusing. Parse yields an optional: a set of options, or nothing together with a
 * message in the error string. Good input, bad input, the environment fallback and the help table
 * are covered in turn. The help table test ties the printed documentation to the parser, so an
 * option cannot be listed without being accepted.
 */
#include "app/AppOptions.h"

#include "app/OptionTable.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace app {
namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    auto o =
        AppOptions::Parse({"--window", "720x1280", "--screenshot", "a.png", "--after", "2.5", "--data-dir",
                           "/tmp/d", "--debug-console", "--assets", "/opt/a", "--region", "at", "--dev"},
                          error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_DOUBLE_EQ(o->screenshotAfter, 2.5);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->debugConsole);
    EXPECT_TRUE(o->development);
    EXPECT_EQ(o->assets, "/opt/a");
    EXPECT_EQ(o->region, "at");
    EXPECT_FALSE(o->headless);

    // The seed is the largest 64-bit unsigned value, 2^64 - 1, so it must not pass through a
    // signed or floating type. --pref-text is given twice to show that preferences add up instead
    // of replacing one another.
    auto headless =
        AppOptions::Parse({"--headless", "--seed", "18446744073709551615", "--pref-int", "TotalDiamonds_=40",
                           "--pref-text", "building_order=18,1", "--pref-text", "empty="},
                          error);
    ASSERT_TRUE(headless) << error;
    EXPECT_EQ(headless->seed, 18446744073709551615ULL);
    // The value's type is compared as well: --pref-int stores a number and --pref-text a string,
    // even where the text is made of digits and commas.
    EXPECT_EQ(headless->prefs.at("TotalDiamonds_"), engine::PrefValue(40));
    EXPECT_EQ(headless->prefs.at("building_order"), engine::PrefValue(std::string("18,1")));
    EXPECT_EQ(headless->prefs.at("empty"), engine::PrefValue(std::string()));

    auto defaults = AppOptions::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->windowWidth, 540);
    EXPECT_EQ(defaults->windowHeight, 960);
    EXPECT_FALSE(defaults->dataDir.empty());
    // An absent seed stays distinct from a seed of zero.
    EXPECT_FALSE(defaults->seed.has_value());
    EXPECT_TRUE(defaults->prefs.empty());
}

TEST(AppOptionsTest, RefusesBadInputWithAReason) {
    // Besides malformed values, the list holds options that lack a partner: --after without
    // --screenshot, --pref-text without --headless. Two numbers sit just past a limit:
    // 18446744073709551616 is 2^64, one more than the largest seed, and 4294967296 is 2^32, too
    // large for a 32-bit integer.
    const std::vector<std::vector<std::string>> bad{
        {"--window"},
        {"--window", "540"},
        {"--window", "0x960"},
        {"--window", "540x960x2"},
        {"--window", "axb"},
        {"--after", "3"},
        {"--screenshot", "a.png", "--after", "-1"},
        {"--after", "nan"},
        {"--screenshot"},
        {"--frobnicate"},
        {"--region", "AUT"},
        {"--region", "1A"},
        {"--assets"},
        {"--headless", "--seed", "-1"},
        {"--headless", "--seed", "12x"},
        {"--headless", "--seed", "18446744073709551616"},
        {"--headless", "--pref-int", "TotalDiamonds_"},
        {"--headless", "--pref-int", "=3"},
        {"--headless", "--pref-int", "TotalDiamonds_=lots"},
        {"--headless", "--pref-int", "TotalDiamonds_=4294967296"},
        {"--pref-text", "building_order=1"},
        // Headless-only options in the window; a report needs a run that ends by itself.
        {"--autoplay"},
        {"--frame", "0.05"},
        {"--report", "r.json"},
        {"--script", "qa.txt", "--screenshot", "a.png"},
    };
    for (const auto& args : bad) {
        // Fresh for each case, so a message left by an earlier refusal cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// The window plays QA scripts too, with their report.
TEST(AppOptionsTest, AScriptAndItsReportGoWithTheWindow) {
    std::string error;
    // --report alone is refused in the window, as the list above shows; the script is what makes
    // it acceptable here.
    auto o = AppOptions::Parse({"--script", "qa.txt", "--report", "r.json"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->script, "qa.txt");
    EXPECT_EQ(o->report, "r.json");
}

TEST(AppOptionsTest, DataDirectoryFromTheEnvironmentWhenNotGiven) {
    const char* saved = std::getenv("PLINTHOR_DATA_DIR");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string keep = saved != nullptr ? saved : "";
    setenv("PLINTHOR_DATA_DIR", "/tmp/plinthor-from-env", 1);
    std::string error;
    auto o = AppOptions::Parse({}, error);
    // Parsed while the variable is still set, to show that the flag wins over the environment.
    auto flag = AppOptions::Parse({"--data-dir", "/tmp/flag"}, error);
    // The environment is restored before the first ASSERT, which would leave the test early and
    // let the changed value reach later tests. A variable that was not set is removed again, not
    // left as an empty one.
    if (saved != nullptr) {
        setenv("PLINTHOR_DATA_DIR", keep.c_str(), 1);
    } else {
        unsetenv("PLINTHOR_DATA_DIR");
    }
    ASSERT_TRUE(o && flag) << error;
    EXPECT_EQ(o->dataDir, "/tmp/plinthor-from-env");
    EXPECT_EQ(flag->dataDir, "/tmp/flag");
}

// --help and the manual page are printed from the option table: every option it lists
// must be one the parser takes, with a value of the kind it names.
TEST(AppOptionsTest, EveryOptionInTheHelpTableIsAccepted) {
    // Maps the placeholder shown in the help to a value the parser should take. An option with a
    // new kind of placeholder needs an entry here, or the ASSERT below stops the test and names
    // it.
    const std::map<std::string_view, std::string> samples{{"WxH", "600x900"},
                                                          {"FILE.png", "a.png"},
                                                          {"FILE.wav", "a.wav"},
                                                          {"SECONDS", "1"},
                                                          {"DIR", "/tmp/plinthor-options"},
                                                          {"CODE", "DE"},
                                                          {"S", "0.02"},
                                                          {"FILE", "f.txt"},
                                                          {"URL", "http://127.0.0.1:9/ab.json"},
                                                          {"NAME", "launch"},
                                                          {"STRATEGY", "workers-first"},
                                                          {"N", "7"},
                                                          {"KEY=N", "TotalDiamonds_=40"},
                                                          {"KEY=TEXT", "building_order=2,1"},
                                                          {"ID", "12"},
                                                          {"SHARE", "0.5"}};
    for (const OptionHelp& o : OptionTable::Options()) {
        std::vector<std::string> args;
        // Options marked as headless-only are refused in the window, so the mode has to be
        // switched on first.
        if (o.headless) {
            args.push_back("--headless");
        }
        // --after is refused without a screenshot to delay.
        if (o.flag == "--after") {
            args.insert(args.end(), {"--screenshot", "a.png"});
        }
        args.emplace_back(o.flag);
        // An option without a placeholder is a plain switch and gets no value.
        if (!o.argument.empty()) {
            ASSERT_TRUE(samples.contains(o.argument)) << o.argument;
            args.push_back(samples.at(o.argument));
        }
        std::string error;
        EXPECT_TRUE(AppOptions::Parse(args, error)) << o.flag << ": " << error;
    }
    std::string error;
    // The cross-promotion development flags: an http(s) address and a whole app id.
    const auto cp = AppOptions::Parse({"--cp-server", "http://127.0.0.1:8080", "--cp-app-id", "42"}, error);
    ASSERT_TRUE(cp) << error;
    EXPECT_EQ(cp->cpServer, "http://127.0.0.1:8080");
    EXPECT_EQ(cp->cpAppId, 42);
    // In turn: a scheme other than http(s), a negative id, trailing letters after the number, and
    // a missing value.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--cp-server", "file:///etc"},
                                                {"--cp-app-id", "-1"},
                                                {"--cp-app-id", "7x"},
                                                {"--cp-app-id"}}) {
        EXPECT_FALSE(AppOptions::Parse(bad, error)) << bad[0];
    }
    const auto o = AppOptions::Parse({"--fullscreen", "--version"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->version);
    // Tells a size the user asked for from the default one, which the width and height alone
    // cannot show.
    EXPECT_FALSE(o->windowGiven);
    EXPECT_TRUE(AppOptions::Parse({"--window", "600x900"}, error)->windowGiven);
    // Every key is in the help text.
    const std::string usage = AppOptions::Usage();
    for (const KeyHelp& k : OptionTable::Keys()) {
        // The spaces on both sides make the key match as a whole entry, not as part of a longer
        // word.
        EXPECT_NE(usage.find("  " + std::string(k.key) + " "), std::string::npos) << k.key;
    }
}

} // namespace
} // namespace app
