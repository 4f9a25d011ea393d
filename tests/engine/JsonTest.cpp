/*
 * Checks the JSON layer from text to typed values. JsonParser::Parse yields a document or an error
 * text, JsonRecord reads named members and falls back to defaults, and JsonToken walks a document
 * whose shape is not known in advance. The record tests also read the shared EngineLog, because a
 * member of the wrong kind still returns a plain default and only the log tells it from an absent
 * one. The last test switches the process's numeric locale and puts it back.
 */
#include "engine/JsonParser.h"
#include "engine/JsonRecord.h"
#include "engine/JsonToken.h"
#include "engine/Log.h"
#include "support/ProvidedLocale.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::EngineLog;
using engine::JsonKind;
using engine::JsonParser;
using engine::JsonRecord;
using engine::JsonToken;

// EXPECT_TRUE records a failure without stopping, so a null document stands in for the missing
// value and the caller can run on without reading an empty optional.
nlohmann::json ParseOrFail(const std::string& text) {
    auto parsed = JsonParser::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed.value.value_or(nlohmann::json());
}

class JsonRecordTest : public ::testing::Test {
protected:
    // The log is shared by the whole process; entries from an earlier test would upset the checks
    // for an empty log and for exact counts.
    void SetUp() override { EngineLog().Clear(); }
};

TEST_F(JsonRecordTest, MissingMembersReadAsZeroFalseAndAbsentWithoutWarnings) {
    const auto doc = ParseOrFail(R"({"unknown": 5, "empty": "", "nothing": null})");
    const JsonRecord r(doc);
    EXPECT_EQ(r.Int("count"), 0);
    EXPECT_EQ(r.Double("ratio"), 0.0);
    EXPECT_FALSE(r.Bool("flag"));
    EXPECT_FALSE(r.String("name").has_value());
    EXPECT_FALSE(r.String("nothing").has_value());
    // An empty string is a value, unlike an absent one.
    ASSERT_TRUE(r.String("empty").has_value());
    EXPECT_EQ(*r.String("empty"), "");
    // A missing object reads as an empty record, so nested reads can be chained without checking
    // each level.
    EXPECT_FALSE(r.Record("inner").Has("x"));
    EXPECT_TRUE(EngineLog().Entries().empty());
}

TEST_F(JsonRecordTest, ReadsPresentMembersOfEveryKind) {
    const auto doc = ParseOrFail(
        R"({"i": -2147483648, "big": 9000000000, "d": 2.5, "b": true, "s": "x\u00e9", "r": {"n": 7}, "whole": 3.0})");
    // The values sit at edges: "i" is the lowest 32-bit integer, "big" needs 64 bits, and "whole"
    // is written as 3.0 but has no fraction, so Int accepts it. The escape in "s" is in a raw
    // string, so the JSON parser decodes it, into the two UTF-8 bytes C3 A9.
    const JsonRecord r(doc);
    EXPECT_EQ(r.Int("i"), -2147483648);
    EXPECT_EQ(r.Int64("big"), 9000000000);
    EXPECT_EQ(r.Double("d"), 2.5);
    EXPECT_EQ(r.Float("d"), 2.5F);
    EXPECT_TRUE(r.Bool("b"));
    EXPECT_EQ(r.String("s"), "x\xc3\xa9");
    EXPECT_EQ(r.Record("r").Int("n"), 7);
    EXPECT_EQ(r.Int("whole"), 3);
    EXPECT_TRUE(EngineLog().Entries().empty());
}

TEST_F(JsonRecordTest, WrongKindsFallBackAndWarnNamingTheMember) {
    struct Case {
        const char* json;
        const char* member;
    };
    // Int must neither convert, truncate nor wrap: 1.5 does not become 1, and 2147483648 does not
    // become negative. Each entry has to read as 0.
    const Case cases[] = {
        {R"({"m": "12"})", "m"},        // string where a number is expected
        {R"({"m": 2147483648})", "m"},  // just above the 32-bit range
        {R"({"m": -2147483649})", "m"}, // just below it
        {R"({"m": 1.5})", "m"},         // a fraction
        {R"({"m": 1e300})", "m"},       // a huge float
        {R"({"m": 18446744073709551615})", "m"},
        {R"({"m": true})", "m"},
        {R"({"m": [1]})", "m"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a count of 1 means one warning for this read and not a total
        // over the loop.
        EngineLog().Clear();
        const auto doc = ParseOrFail(c.json);
        EXPECT_EQ(JsonRecord(doc).Int(c.member), 0) << c.json;
        EXPECT_EQ(EngineLog().Count("JSON member \"m\""), 1U) << c.json;
    }

    EngineLog().Clear();
    // Each member mismatches the reader used on it below: 1 is no bool and an array is no record.
    // 1e300 is a valid double but far above the largest float, about 3.4e38, so Float falls back
    // to 0.
    const auto doc = ParseOrFail(R"({"flag": 1, "name": 5, "ratio": "x", "inner": [], "f": 1e300})");
    const JsonRecord r(doc);
    EXPECT_FALSE(r.Bool("flag"));
    EXPECT_FALSE(r.String("name").has_value());
    EXPECT_EQ(r.Double("ratio"), 0.0);
    EXPECT_FALSE(r.Record("inner").Has("x"));
    EXPECT_EQ(r.Float("f"), 0.0F);
    for (const char* name : {"flag", "name", "ratio", "inner", "f"}) {
        EXPECT_TRUE(EngineLog().Contains("JSON member \"" + std::string(name) + "\"")) << name;
    }
}

TEST_F(JsonRecordTest, NonObjectReadsAsEmptyRecord) {
    const auto doc = ParseOrFail("[1, 2]");
    // The array has an element at index 0, but a record looks up member names only, so "0" must
    // not reach it.
    EXPECT_EQ(JsonRecord(doc).Int("0"), 0);
    EXPECT_FALSE(JsonRecord(doc).Has("0"));
}

TEST_F(JsonRecordTest, NonFiniteNumbersCountAsMissingWithoutLosingTheDocument) {
    // "long" is a 1 followed by 400 zeros, an integer literal beyond the largest double, about
    // 1.8e308. It must be treated like 1e400, which overflows through its exponent.
    const auto doc =
        ParseOrFail(R"({"huge": 1e400, "tiny": -1e400, "nan": NaN, "inf": -Infinity, "long": 1)" +
                    std::string(400, '0') + R"(, "ok": 4, "list": [1e999, 2]})");
    const JsonRecord r(doc);
    EXPECT_EQ(r.Double("huge"), 0.0);
    EXPECT_EQ(r.Double("tiny"), 0.0);
    EXPECT_EQ(r.Double("nan"), 0.0);
    EXPECT_EQ(r.Double("inf"), 0.0);
    EXPECT_EQ(r.Double("long"), 0.0);
    EXPECT_EQ(r.Int("ok"), 4);
    // The infinite first element keeps its place, so 2 is still found at index 1.
    EXPECT_EQ(doc["list"][1], 2);
    // For "list" the warning names the member that holds the array, since an element has no name
    // of its own.
    for (const char* name : {"huge", "tiny", "nan", "inf", "long", "list"}) {
        EXPECT_TRUE(EngineLog().Contains("JSON member \"" + std::string(name) +
                                         "\" holds a number that is not finite"))
            << name;
    }
    // Texts that merely look like these stay untouched.
    const auto strings = ParseOrFail(R"({"s": "NaN 1e400", "k": "Infinity"})");
    EXPECT_EQ(JsonRecord(strings).String("s"), "NaN 1e400");
}

TEST(JsonParserTest, RejectsBadDocumentsWithAReason) {
    // The spelling matters: the parser takes NaN, as the test above shows, but Nan is an error.
    for (const char* text :
         {"", "{", R"({"a": 1,})", "nonsense", R"({"a": "unterminated)", R"({"a": Nan})"}) {
        const auto parsed = JsonParser::Parse(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

TEST(JsonParserTest, EnforcesSizeAndDepthBeforeBuilding) {
    engine::JsonLimits limits;
    // The first text is 19 bytes long and the second 14, so a limit of 16 parts them.
    limits.maxBytes = 16;
    EXPECT_FALSE(JsonParser::Parse(R"({"a": "0123456789"})", limits));
    EXPECT_TRUE(JsonParser::Parse(R"({"a": "01234"})", limits));

    // With the default limits 64 levels pass and 65 fail. Looking for "nesting" in the error shows
    // that the depth was the reason, as the text is otherwise well formed.
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    const std::string deep65 = std::string(65, '[') + std::string(65, ']');
    EXPECT_TRUE(JsonParser::Parse(deep64));
    const auto tooDeep = JsonParser::Parse(deep65);
    EXPECT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.error.find("nesting"), std::string::npos);
    // A million brackets would blow the stack of a recursive builder.
    EXPECT_FALSE(JsonParser::Parse(std::string(1000000, '{')));
    // Brackets and escaped quotes inside strings do not count.
    EXPECT_TRUE(JsonParser::Parse(R"({"a": "[[[[\"{{{{)" + std::string(100, '[') + R"("})"));
    EXPECT_FALSE(JsonParser::Parse(std::string(2 * 1024 * 1024, ' ')));
}

TEST(JsonTokenTest, WalksArbitraryDocuments) {
    const auto doc = ParseOrFail(
        R"({"results": {"ads": [{"id": 3, "f": 1.5, "s": "x", "b": false, "n": null}], "big": 18446744073709551615}})");
    const JsonToken root(doc);
    EXPECT_EQ(root.Kind(), JsonKind::Object);
    const JsonToken ads = root["results"]["ads"];
    ASSERT_EQ(ads.Kind(), JsonKind::Array);
    ASSERT_EQ(ads.Size(), 1U);
    const JsonToken ad = ads[0];
    // An integer can also be read as a number, 3 as 3.0, but 1.5 gives no integer instead of a
    // truncated one.
    EXPECT_EQ(ad["id"].AsInteger(), 3);
    EXPECT_EQ(ad["id"].AsNumber(), 3.0);
    EXPECT_EQ(ad["f"].Kind(), JsonKind::Float);
    EXPECT_FALSE(ad["f"].AsInteger().has_value());
    EXPECT_EQ(ad["s"].AsString(), "x");
    EXPECT_FALSE(ad["id"].AsString().has_value());
    EXPECT_EQ(ad["b"].AsBool(), false);
    EXPECT_EQ(ad["n"].Kind(), JsonKind::Null);
    EXPECT_TRUE(ad["absent"].IsMissing());
    // A lookup on a missing token yields another missing token, so a long path needs only one
    // check at its end. A position past the end and a name used on an array behave the same way.
    EXPECT_TRUE(ad["absent"]["deeper"][4].IsMissing());
    EXPECT_TRUE(ads[1].IsMissing());
    EXPECT_EQ(ads["id"].Kind(), JsonKind::Missing);
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it is classed as
    // Float.
    EXPECT_EQ(root["results"]["big"].Kind(), JsonKind::Float);

    const auto members = ad.Members();
    ASSERT_EQ(members.size(), 5U);
    // Members come in key order, not text order: "b" leads although "id" is written first.
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(ads.Elements().size(), 1U);
    EXPECT_TRUE(ad["id"].Members().empty());
}

} // namespace

namespace {

TEST(JsonParserLocaleTest, NumbersReadTheSameUnderACommaLocale) {
    std::string error;
    ASSERT_TRUE(testsupport::ProvideLocale("de_DE.UTF-8", error)) << error;
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because the next setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(",")); // the fault shows only under a comma
    // Under a comma locale a C conversion such as strtod stops at the point and would read 1.5e400
    // as a finite 1. The null expected below shows that the overflow is still noticed.
    const auto parsed = JsonParser::Parse(R"({"huge": 1.5e400, "half": 0.5})");
    // Restored before the result is checked, since a failing ASSERT returns at once and would
    // leave later tests under the comma locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_TRUE((*parsed.value)["huge"].is_null());
    EXPECT_EQ((*parsed.value)["half"], 0.5);
}

} // namespace
