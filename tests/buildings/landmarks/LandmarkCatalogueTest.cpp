/*
 * Tests the text form of floor codes and the landmark tables built on it. Floor codes are parsed
 * and printed back, so reading and writing must agree on one spelling. Broken tables must leave an
 * empty catalogue with an error that names the reason. The tables the game really uses are then
 * checked for size, unique script names and lookup by each name.
 */
#include "buildings/landmarks/LandmarkCatalogue.h"

#include "buildings/landmarks/FloorCode.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using BuildingScripts::FloorCode;
using BuildingScripts::LandmarkCatalogue;

// A code is S or R with a distance, then the carry letters, then the optional marks +L and +A in
// that order. S takes no number and reads as distance 3, so "S bw" gives 3.0 and "R3.5 b +A" gives
// 3.5.
TEST(FloorCodeTest, ReadsEveryFormTheTablesUseAndRefusesTheRest) {
    // In refused rows the fields after ok are fillers, since they are compared only when parsing
    // succeeds.
    struct Case {
        const char* text;
        bool ok;
        bool rotate;
        float distance;
        const char* back; // as printed again
    } cases[] = {
        {"S b +L +A", true, false, 3.0f, "S b +L +A"},
        {"R3.5 b +A", true, true, 3.5f, "R3.5 b +A"},
        {"R2.5 b +A", true, true, 2.5f, "R2.5 b +A"},
        {"R5 bm +A", true, true, 5.0f, "R5 bm +A"},
        {"S bw", true, false, 3.0f, "S bw"},
        {"R4 b", true, true, 4.0f, "R4 b"},
        {"R3 m", true, true, 3.0f, "R3 m"},
        {"", false, false, 0, ""},
        {"S", false, false, 0, ""},     // nothing carried
        {"R b", false, false, 0, ""},   // no distance
        {"R-1 b", false, false, 0, ""}, // a distance must be positive
        {"R3x b", false, false, 0, ""},
        {"T b", false, false, 0, ""},
        {"S bb", false, false, 0, ""}, // a letter twice
        {"S q", false, false, 0, ""},
        {"S b +A +L", false, false, 0, ""}, // marks in their order
        {"S b +A +A", false, false, 0, ""},
        {"S b +X", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto code = FloorCode::Parse(c.text);
        // This has to stop the test on a mismatch, because the lines below read through the
        // optional.
        ASSERT_EQ(code.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(code->isRotate, c.rotate);
            EXPECT_FLOAT_EQ(code->distanceToPlaceBrick, c.distance);
            EXPECT_EQ(code->ToString(), c.back);
        }
    }
    // No check for a value is needed: the loop above has already required this same text to parse.
    auto both = FloorCode::Parse("R5 bm +A");
    EXPECT_TRUE(both->isBrick && both->isMirror && !both->isWood && !both->isLastRampActive &&
                both->isAllRampsActive);
}

// Each row breaks one thing, and the error only has to contain the given fragment, so its full
// wording may change. One bad floor is enough to empty the whole catalogue.
TEST(LandmarkCatalogueTest, BrokenTablesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"not json", "not JSON"},
        {R"({"landmarks": []})", "no landmark"},
        {R"({"landmarks": [{"name": "X", "bricksScript": "A", "objectsScript": "B", "pathScript": "C",
             "floors": [{"list": "a", "ramp": "r", "code": "Q b", "path": ["e", "p", "t", "b"]}]}]})",
         "X floor 0: \"Q b\" is not a floor code"},
        {R"({"landmarks": [{"name": "X", "bricksScript": "A", "objectsScript": "B", "pathScript": "C",
             "floors": [{"list": "a", "code": "S b"}]}]})",
         "a path and its code come together"},
        {R"({"landmarks": [{"name": "X", "bricksScript": "A", "objectsScript": "B", "pathScript": "C",
             "floors": [{"list": "a", "door": "glass"}]}]})",
         "door must be"},
        {R"({"landmarks": [{"name": "X", "objectsScript": "B", "pathScript": "C", "floors": []}]})",
         "bricksScript"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LandmarkCatalogue catalogue = LandmarkCatalogue::Parse(c.text);
        EXPECT_TRUE(catalogue.All().empty());
        EXPECT_NE(catalogue.Error().find(c.mentions), std::string::npos) << catalogue.Error();
    }
}

// The tables the game carries: every trio by each of its three names, the generic house
// first among equals, and every script name used once.
TEST(LandmarkCatalogueTest, TheGameTablesHoldEveryTrioOnce) {
    const LandmarkCatalogue& c = LandmarkCatalogue::Get();
    ASSERT_TRUE(c.Error().empty()) << c.Error();
    EXPECT_EQ(c.All().size(), 18u); // fifteen landmarks and the three generic layers
    std::set<std::string> names;
    // The element must be taken by reference: ByScript is compared with its address, and a copy
    // would have another one.
    for (const auto& l : c.All()) {
        for (const std::string& n : {l.bricksScript, l.objectsScript, l.pathScript}) {
            // Inserting into the set fails for a name seen before, so a name shared between two
            // landmarks, or within one trio, is reported here.
            EXPECT_TRUE(names.insert(n).second) << n;
            EXPECT_EQ(c.ByScript(n), &l);
        }
    }
    EXPECT_EQ(c.Generic().bricksScript, "BuildingBricksScript");
    // An unknown name gives null rather than falling back to the generic entry.
    EXPECT_EQ(c.ByScript("NoSuchScript"), nullptr);
}

} // namespace
