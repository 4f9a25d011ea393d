/*
 * Checks the registry of stored preference keys: no key may match two entries, keys in the form
 * the game uses must resolve to the expected owner and value kind, entries must be filled in, and
 * the wrong-kind message must name the key and its owner. Overlap judges one pair of entries, and
 * has its own test on hand-made entries so that a silent pass over the real table means something.
 */
#include "economy/KeyRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Whether some key could be stored under both entries.
bool Overlap(const StoredKey& a, const StoredKey& b) {
    // An ObjectName entry has an empty key, and every string starts with the empty string, so
    // without this early return it would clash with each Prefix entry in the last line.
    if (a.match == KeyMatch::ObjectName || b.match == KeyMatch::ObjectName) {
        return false; // scene object names: checked against the registry where they are used
    }
    if (a.match == KeyMatch::Exact && b.match == KeyMatch::Exact) {
        return a.key == b.key;
    }
    // One exact key meets a family when the family covers it: prefix GoldOf meets exact
    // GoldOfBank.
    if (a.match == KeyMatch::Exact) {
        return b.Covers(a.key);
    }
    if (b.match == KeyMatch::Exact) {
        return a.Covers(b.key);
    }
    // Two families meet exactly when one prefix starts the other.
    return a.key.starts_with(b.key) || b.key.starts_with(a.key);
}

TEST(KeyRegistryTest, NoKeyCanBelongToTwoEntries) {
    const auto entries = KeyRegistry::Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Starting at i + 1 visits each pair once and keeps an Exact or Prefix entry from being
        // compared with itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            EXPECT_FALSE(Overlap(entries[i], entries[j]))
                << '"' << entries[i].key << "\" (" << entries[i].owner.name << ") and \"" << entries[j].key
                << "\" (" << entries[j].owner.name << ")";
        }
    }
}

TEST(KeyRegistryTest, OverlapCatchesEveryWayTwoEntriesCanShareAKey) {
    const KeyOwner a{"a", "A"};
    const KeyOwner b{"b", "B"};
    EXPECT_TRUE(Overlap({"Gold", KeyMatch::Exact, 0, a}, {"Gold", KeyMatch::Exact, 0, b}));
    EXPECT_TRUE(Overlap({"GoldOf", KeyMatch::Prefix, 0, a}, {"GoldOfBank", KeyMatch::Exact, 0, b}));
    EXPECT_TRUE(Overlap({"Gold", KeyMatch::Prefix, 0, a}, {"GoldOf", KeyMatch::Prefix, 0, b}));
    // Gold is shorter than the prefix GoldOf, so it lies outside that family even though the two
    // names share a beginning.
    EXPECT_FALSE(Overlap({"GoldOf", KeyMatch::Prefix, 0, a}, {"Gold", KeyMatch::Exact, 0, b}));
    EXPECT_FALSE(Overlap({"GoldOf", KeyMatch::Prefix, 0, a}, {"GemsOf", KeyMatch::Prefix, 0, b}));
}

TEST(KeyRegistryTest, KeysTheGameBuildsFindTheirOwner) {
    struct Case {
        std::string key;
        std::string_view owner;
        engine::PrefKind kind;
    };
    const std::vector<Case> cases = {
        {"TotalDiamonds_", "saved game state", engine::PrefKind::Int},
        {"CurrentBrickIndex2", "saved game state", engine::PrefKind::Int},
        {"TimeToUpgradetimeToUpdateEarningFactor", "saved game state", engine::PrefKind::Float},
        {"OfflineEarningOfBuilding-9", "saved game state", engine::PrefKind::String},
        {"TimedRewardsTimeBoosterTimer0", "booster timers", engine::PrefKind::String},
        {"MaxBoosterTimePrefBoosterTimer0", "booster timers", engine::PrefKind::Float},
        {"ActiveBoosterFactor0BoosterTimer0", "timed boosters", engine::PrefKind::Float},
        {"rewarded_count", "tunable settings", engine::PrefKind::Int},
        {"building_order", "tunable settings", engine::PrefKind::String},
        {"OrnamentsOfBuilding-12", "ornaments", engine::PrefKind::Int},
        {"dayPassed", "reminder notifications", engine::PrefKind::Int},
    };
    for (const auto& c : cases) {
        const StoredKey* entry = KeyRegistry::Find(c.key);
        // ASSERT ends the test on a missing entry, because the next lines dereference the pointer.
        ASSERT_NE(entry, nullptr) << c.key;
        EXPECT_EQ(entry->owner.name, c.owner) << c.key;
        EXPECT_EQ(entry->Kind(), c.kind) << c.key;
    }
    // A building's own name is free for its saved moment.
    EXPECT_EQ(KeyRegistry::Find("Building-9"), nullptr);
}

TEST(KeyRegistryTest, EveryOwnerNamesItsSubsystem) {
    for (const StoredKey& e : KeyRegistry::Entries()) {
        EXPECT_FALSE(e.owner.name.empty()) << e.key;
        EXPECT_FALSE(e.owner.subsystem.empty()) << e.key;
        // Checked in both directions: an ObjectName entry must have no key, and an Exact or Prefix
        // entry must have one, as an empty prefix would start every key.
        EXPECT_EQ(e.match == KeyMatch::ObjectName, e.key.empty()) << e.key;
    }
}

TEST(KeyRegistryTest, WrongKindMessageSaysWhatTheKeyIsAndWhoseItIs) {
    const std::string known =
        KeyRegistry::WrongKindMessage("rate_date", engine::PrefKind::Int, engine::PrefKind::String);
    // Only fragments are searched for, so the rest of the wording can change without failing the
    // test.
    EXPECT_NE(known.find("\"rate_date\""), std::string::npos) << known;
    EXPECT_NE(known.find("registered as string, owned by tunable settings, Core economy and persistence"),
              std::string::npos)
        << known;
    const std::string unknown =
        KeyRegistry::WrongKindMessage("stray", engine::PrefKind::Int, engine::PrefKind::Float);
    EXPECT_NE(unknown.find("not in the key registry"), std::string::npos) << unknown;
}

} // namespace
