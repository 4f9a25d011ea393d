/*
 * Feeds JSON texts to AbFileCheck::Check and tests both of its results: the returned verdict and
 * the report written to the stream. The function passed last decides which building numbers have
 * an asset; the documented example runs with one that accepts any number, the faulty files with
 * Known.
 */
#include "remoteconfig/AbFileCheck.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// With 1 to 4 known, "1,7" fails on building 7, while "1,2,3" gets past this check and fails on
// its length.
bool Known(int n) {
    return n >= 1 && n <= 4;
}

std::string Example() {
    // If the file cannot be opened, the result is an empty text, not an exception.
    std::ifstream in("docs/ab-example.json"); // tests run from the source tree
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AbFileCheck, TheDocumentedExampleIsUsableAndShowsEachCase) {
    std::ostringstream out;
    const bool usable = AbFileCheck::Check(Example(), out, [](int) { return true; });
    EXPECT_TRUE(usable) << out.str();
    EXPECT_NE(out.str().find("case A"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("case B"), std::string::npos) << out.str();
    // The line break matters: "not usable" also contains "usable", but not at the start of a line.
    EXPECT_NE(out.str().find("\nusable"), std::string::npos) << out.str();
}

TEST(AbFileCheck, EachProblemIsNamed) {
    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {R"({"ABTests":{"A":{"id":"a","panel_size":1},"C":{"id":"c","panel_size":1}}})", "case B is empty but in use"},
        {R"({"ABTests":{"A":{"id":"a"},"B":{"id":"b"}}})", "sum to 0"},
        {R"({"DefaultValues":{"building_order":"1,7","max_worker_order":"20,30"}})", "building 7, which has no asset"},
        {R"({"DefaultValues":{"building_order":"1,2,3","max_worker_order":"20,30"}})",
         "building_order has 3 entries, max_worker_order 2"},
        {R"({"DefaultValues":{"interstitial_frequncy":30}})", "DefaultValues.interstitial_frequncy: unknown member"},
        {R"({"ABTests":{"A":{"id":"a","panel_size":1,"rating_display_1":5}}})", "ABTests.A.rating_display_1: unknown"},
        {R"({"DefaultValues":{"bonus_vip":"yes"}})", "bonus_vip: wrong kind"},
        {R"({"ABTests":{"M":{"id":"m"}}})", "ABTests.M: unknown member"},
        {"{not json", "not usable"},
    };
    // The expected text only has to occur somewhere in the report, which may say more.
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_FALSE(AbFileCheck::Check(c.file, out, Known)) << c.file;
        EXPECT_NE(out.str().find(c.says), std::string::npos) << c.file << "\n" << out.str();
    }
}

} // namespace
