/*
 * Checks the save commands on real preference stores in temporary folders: export and import,
 * refusal of bad files, and the listing and restoring of backups. Seed writes a store and Stored
 * reads one back, while EveryKey and SameBits supply hard values and compare them exactly. Opening
 * a store also moves its backups along, so the number and order of openings are part of the backup
 * test.
 */
#include "app/SaveCommands.h"

#include "economy/KeyRegistry.h"
#include "economy/SaveFile.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

using app::SaveCommands;

// One value for every registered key and family, of its registered kind, with the values
// that are hard to carry: both ends of the int range, infinities, NaN, -0 and the smallest
// float, Money texts, moments, embedded NULs and non-ASCII text.
engine::PrefMap EveryKey() {
    engine::PrefMap values;
    const float floats[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), -0.0f,
                            std::numeric_limits<float>::denorm_min(), 11.4f, 0.1f};
    // The length 10 is given because the text would otherwise end at its embedded NUL: 3 letters,
    // the NUL and 6 letters.
    const std::string texts[] = {R"({"value":1.342281,"moneyPrefix":3})", "2026-12-23T08:34:09.1234567+01:00",
                                 std::string("nul\0inside", 10), "Grüße, 世界", ""};
    const int32_t ints[] = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0, 120};
    // Counts entries of all kinds together, and the remainder picks the value. For n = 5 an int
    // takes ints[1], the upper end of its range, a float takes floats[5], which is 11.4f, and a
    // string takes texts[0].
    int n = 0;
    for (const StoredKey& entry : KeyRegistry::Entries()) {
        std::string key(entry.key);
        if (entry.match == KeyMatch::Prefix) {
            // A prefix entry stands for a family of keys, so an ending is added to make one key of
            // that family.
            key += "timeToUpdateCountFactor";
        } else if (entry.match == KeyMatch::ObjectName) {
            key = "Building-9";
        }
        switch (entry.Kind()) {
        case engine::PrefKind::Int:
            values[key] = ints[n % std::size(ints)];
            break;
        case engine::PrefKind::Float:
            values[key] = floats[n % std::size(floats)];
            break;
        case engine::PrefKind::String:
            values[key] = texts[n % std::size(texts)];
            break;
        }
        ++n;
    }
    return values;
}

// Plain comparison of the maps would not do for floats: NaN differs from itself, and -0 equals 0.
// Floats are therefore compared by their bits, with two NaNs accepted as equal whatever their bits
// are.
bool SameBits(const engine::PrefMap& a, const engine::PrefMap& b) {
    // Equal sizes are required first, because the loop below watches only the end of a while
    // stepping through both maps.
    if (a.size() != b.size()) {
        return false;
    }
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        // The index tells which type a value holds, so an int 1 and a float 1 count as different.
        // It also makes the std::get<float> on the other map valid.
        if (i->first != j->first || i->second.index() != j->second.index()) {
            return false;
        }
        if (const float* f = std::get_if<float>(&i->second)) {
            if (std::bit_cast<uint32_t>(*f) != std::bit_cast<uint32_t>(std::get<float>(j->second)) &&
                !(std::isnan(*f) && std::isnan(std::get<float>(j->second)))) {
                return false;
            }
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

// Stands in for one launch of the game: it opens the store, replaces everything in it and flushes.
// A failed flush ends only this function, not the test that called it.
void Seed(const std::filesystem::path& dir, const engine::PrefMap& values) {
    std::filesystem::create_directories(dir);
    auto store = engine::PreferenceStore::Open(dir / "preferences.db");
    store->ReplaceAll(values);
    ASSERT_TRUE(store->Flush());
}

engine::PrefMap Stored(const std::filesystem::path& dir) {
    return engine::PreferenceStore::Open(dir / "preferences.db")->Values();
}

TEST(SaveCommands, ExportThenImportCarriesEveryKeyAndKindExactly) {
    testsupport::TempDir dir;
    const engine::PrefMap values = EveryKey();
    Seed(dir / "a", values);
    std::ostringstream out, err;
    ASSERT_EQ(SaveCommands::Export(dir / "a", dir / "save.json", out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "") << "every key is registered with its kind";
    // Folder b was never seeded, so the values compared below can only have come from the import.
    ASSERT_EQ(SaveCommands::Import(dir / "b", dir / "save.json", out, err), 0) << err.str();
    EXPECT_TRUE(SameBits(Stored(dir / "b"), values));
    EXPECT_NE(out.str().find("the save before is kept as"), std::string::npos) << out.str();
}

// A file that is damaged, of another version, or holds what the game does not keep changes
// nothing, not even the copy of the current save.
TEST(SaveCommands, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
    testsupport::TempDir dir;
    Seed(dir / "d", {{"TotalDiamonds_", 120}, {"IsFirstTimeStart", 1}, {"CurrentWorkingIndex", 2}});
    const engine::PrefMap before = Stored(dir / "d");
    const std::string good = SaveFile::Write(EveryKey());
    std::string flipped = good;
    // The search text has the 1 at offset 9 and the 2 at offset 10. Flipping the lowest bit turns
    // the character 2 (0x32) into 3 (0x33), so the file is still valid JSON and only the checksum
    // gives the change away.
    flipped[flipped.find("\"value\": 120") + 10] ^= 0x01; // 120 becomes 130
    std::string version = good;
    // The 12 characters replaced are the quoted name, the colon, the space and the digit.
    version.replace(version.find("\"version\": 1"), 12, "\"version\": 2");
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The files with a wrong kind and an unknown key come from SaveFile::Write itself, so their
    // checksums match and the refusal has to come from the check of the keys.
    const Case cases[] = {
        {"one flipped byte", flipped, "checksum does not match"},
        {"another version", version, "another version of the game"},
        {"a key of another kind", SaveFile::Write({{"TotalDiamonds_", std::string("120")}}),
         "key \"TotalDiamonds_\" is string, the game keeps it as int"},
        {"an unknown key", SaveFile::Write({{"FreeGems", 1000}}), "the game keeps no key \"FreeGems\""},
        {"not JSON", "{\"format\": \"plinthor-save\",", "not a saved game"},
        {"another program's JSON", "{\"format\": \"other\", \"version\": 1}", "not a saved game of this game"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "bad.json", std::ios::binary) << c.text;
        std::ostringstream out, err;
        EXPECT_EQ(SaveCommands::Import(dir / "d", dir / "bad.json", out, err), 1) << c.name;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << c.name;
        EXPECT_TRUE(SameBits(Stored(dir / "d"), before)) << c.name;
    }
    std::ostringstream out, err;
    // This device never reaches an end, so an import that read until the end of the file would not
    // return.
    EXPECT_EQ(SaveCommands::Import(dir / "d", "/dev/zero", out, err), 1);
    for (const auto& entry : std::filesystem::directory_iterator(dir / "d")) {
        EXPECT_EQ(entry.path().filename().string().find("before-import"), std::string::npos);
    }
}

TEST(SaveCommands, BackupsRotateAndRestoreKeepingTheCurrentSave) {
    testsupport::TempDir dir;
    const auto d = dir / "d";
    // Each call opens the store on the landmark of the call before and only then writes its own,
    // so the backups trail behind the current save.
    auto launch = [&](int landmark) {
        Seed(d, {{"IsFirstTimeStart", 1}, {"CurrentWorkingIndex", landmark}});
    };
    // Moves the file's modification time back, which lets the test pass a day without waiting.
    auto age = [&](const char* suffix, std::chrono::hours by) {
        const auto f = d / (std::string("preferences.db") + suffix);
        std::filesystem::last_write_time(f, std::filesystem::last_write_time(f) - by);
    };
    launch(1);
    launch(2); // opened on 1: the launch copy holds 1
    launch(3); // opened on 2: the first day copy takes the launch copy (1), the launch copy 2
    age(".bak-day", std::chrono::hours{30});
    launch(4); // opened on 3: the day copy was a day old: it goes to the week (1), takes 2
    age(".bak-day", std::chrono::hours{2});
    launch(5); // opened on 4: the day copy is fresh, only the launch copy moves on

    std::ostringstream out, err;
    ASSERT_EQ(SaveCommands::ListBackups(d, out, err), 0) << err.str();
    const std::string list = out.str();
    EXPECT_NE(list.find("launch  "), std::string::npos) << list;
    // The numbers are the stored indexes. The list counts landmarks from one, so the launch copy
    // holding 4 must read "landmark 5".
    for (const auto& [name, landmark] : {std::pair{"launch", 4}, std::pair{"day", 2}, std::pair{"week", 1}}) {
        const auto line = list.find(std::string("  ") + name + "  ");
        ASSERT_NE(line, std::string::npos) << name << "\n" << list;
        // The search is cut off at the end of the row, so a landmark in another row cannot satisfy
        // it.
        EXPECT_EQ(list.substr(line, list.find('\n', line) - line).find("landmark " + std::to_string(landmark + 1)) !=
                      std::string::npos,
                  true)
            << name << "\n" << list;
    }

    // The week copy holds index 1 while the current save holds 5, so reading 1 afterwards shows
    // that the restore took place.
    ASSERT_EQ(SaveCommands::RestoreBackup(d, "week", out, err), 0) << err.str();
    EXPECT_EQ(std::get<int32_t>(Stored(d).at("CurrentWorkingIndex")), 1);
    EXPECT_NE(out.str().find("preferences.db.before-restore-"), std::string::npos);
    // Only the name of a known backup is accepted; an unknown word or a path leading out of the
    // folder gives status 1.
    for (const char* bad : {"month", "../preferences.db", "preferences.db.before-x/../../etc"}) {
        EXPECT_EQ(SaveCommands::RestoreBackup(d, bad, out, err), 1) << bad;
    }
}

} // namespace
