/*
 * Writes small settings files and reads them back through LaunchSettings::Read, which gives either
 * a whole configuration or nothing and a reason. One test covers accepted members and the defaults
 * of those left out, the other the ways a file is refused.
 */
#include "app/LaunchSettings.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The unnamed stream is destroyed at the end of its statement, which writes the text out and
// closes the file before Read opens it.
std::optional<scenes::StartupConfig> ReadText(const testsupport::TempDir& dir, const std::string& text,
                                              std::string& error) {
    const auto file = dir / "settings.json";
    std::ofstream(file) << text;
    return app::LaunchSettings::Read(file, error);
}

TEST(LaunchSettings, ReadsEveryMemberAndKeepsDefaultsForTheRest) {
    testsupport::TempDir dir;
    std::string error;
    auto c = ReadText(dir, R"({"ab_release_url":"https://example.org/ab.json","ab_deadline_ms":800,
                               "ask_consent":false,"low_memory_mb":2,"attribution_api_key":"K",
                               "cp_production_url":"https://cp.example.org",
                               "store_page_url":"market://details?id=x"})",
                      error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->abReleaseUrl, "https://example.org/ab.json");
    EXPECT_EQ(c->abDevelopmentUrl, "");
    EXPECT_EQ(c->abLimits.deadline, std::chrono::milliseconds{800});
    // The connect timeout has no member in this file, yet it must still fit within the shortened
    // deadline of 800 ms.
    EXPECT_LE(c->abLimits.connectTimeout, c->abLimits.deadline);
    EXPECT_FALSE(c->askConsent);
    // The setting counts in units of 1024 * 1024 bytes, so 2 becomes 2097152.
    EXPECT_EQ(c->lowMemoryResidentBytes, std::size_t{2} * 1024 * 1024);
    EXPECT_EQ(c->attributionApiKey, "K");
    EXPECT_EQ(c->privacyPolicyUrl, "");
    EXPECT_EQ(c->cpProductionUrl, "https://cp.example.org");
    EXPECT_EQ(c->storePageUrl, "market://details?id=x");
    EXPECT_EQ(c->cpServerUrl, "") << "only the command line initialises the kit";

    ASSERT_TRUE(ReadText(dir, "{}", error)) << "every member is optional";
}

TEST(LaunchSettings, ABadFileIsRefusedWithItsReason) {
    testsupport::TempDir dir;
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {R"({"ab_release_ulr":"x"})", "unknown setting \"ab_release_ulr\""},
        {R"({"ask_consent":"no"})", "\"ask_consent\" has the wrong kind"},
        {R"({"ab_deadline_ms":5})", "\"ab_deadline_ms\" has the wrong kind or is out of range"},
        {R"({"store_page_url":"file:///etc/passwd"})", "\"store_page_url\" has the wrong kind"},
        {R"(["ab_release_url"])", "not a JSON object"},
        {"{", "not a JSON object"},
    };
    // The reason is matched in part only, and starts empty for each case so that no earlier
    // message can satisfy the check. The deadline of 5 is a number like the accepted 800, so it is
    // refused for its range.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadText(dir, c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    // A file that is missing is an error too, unlike an empty object, which gives the defaults.
    EXPECT_FALSE(app::LaunchSettings::Read(dir / "missing.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

} // namespace
