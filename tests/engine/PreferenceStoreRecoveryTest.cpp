/*
 * Damages a preferences database on disk in many ways and checks what PreferenceStore::Open makes
 * of it. The fixture leaves "new" values in the main file and "old" ones in the backup, so a value
 * read back tells which file it came from. A test then applies its parameter's damage, opens the
 * store again and looks at the values, the crash log and the files left in the folder. The last
 * two tests check when an open may replace the backup.
 */
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

using engine::PreferenceStore;

namespace {

using Damage = std::function<void(const std::filesystem::path&)>;

// Opening for both reading and writing keeps the existing content, so only the bytes at the offset
// change; opening for output alone would empty the file.
void Overwrite(const std::filesystem::path& file, std::uintmax_t offset, const std::string& bytes) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(std::size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(42);
    std::string bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng());
    }
    return bytes;
}

// The damage is handed a path and may be applied to the main file or to the backup, so it must not
// rely on the file's name.
struct DamageCase {
    const char* name;
    Damage damage;
};

// The losses table further down copies entries 0 and 1 by index, so a new case belongs at the end.
// SQLite's file header is 100 bytes long: the cut at 60 leaves part of it, and the four bytes
// written at offset 16 fall inside it.
const DamageCase damages[] = {
    {"random bytes",
     [](const auto& f) {
         // Read before the file is removed, so the random content has the same length as the
         // database it replaces.
         const auto size = std::filesystem::file_size(f);
         std::filesystem::remove(f);
         std::ofstream(f, std::ios::binary) << RandomBytes(size);
     }},
    {"truncated to half",
     [](const auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
    {"truncated inside the header", [](const auto& f) { std::filesystem::resize_file(f, 60); }},
    // Page 2 is the table's root: a flipped page header breaks the tree.
    {"flipped bytes in a page header", [](const auto& f) { Overwrite(f, 4096, std::string(8, '\xA5')); }},
    {"flipped bytes in the file header", [](const auto& f) { Overwrite(f, 16, std::string(4, '\x7F')); }},
};

struct RecoveryTest : ::testing::TestWithParam<DamageCase> {
    // Members are initialised in the order they are declared, and both paths below are built from
    // this folder.
    testsupport::TempDir dir;
    std::filesystem::path file = dir / "preferences.db";
    std::filesystem::path backup = dir / "preferences.db.bak";

    void SetUp() override {
        // Launch 1 saves "old"; launch 2 opens (the backup now holds "old") and saves "new".
        Save("old");
        Save("new");
        // The tests look for messages from the open that meets the damage, so those from the
        // set-up are dropped.
        engine::CrashLog().Clear();
    }

    // Every call is one launch of the game: the store is closed when the function returns, before
    // a test touches the file. Keys run from key0 to key299, each holding the state and its
    // number, such as "old299".
    void Save(const std::string& state) {
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 300; ++i) {
            store->SetString("key" + std::to_string(i), state + std::to_string(i));
        }
        ASSERT_TRUE(store->Flush());
    }

    // The end of a moved file's name is not known here, so files are counted by how their names
    // begin. "preferences.db.corrupt-" does not match "preferences.db.bak.corrupt-", which keeps
    // the two kinds apart.
    int CountWithPrefix(const std::string& prefix) {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            n += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
        }
        return n;
    }

    void ExpectFresh(PreferenceStore& store) {
        EXPECT_FALSE(store.HasKey("key0"));
        EXPECT_TRUE(engine::CrashLog().Contains("starting with empty preferences"));
        store.SetInt("usable", 1);
        EXPECT_TRUE(store.Flush());
        // The caller's store is still open at this point, so the value must have reached the file
        // through Flush and not through closing.
        EXPECT_EQ(PreferenceStore::Open(file)->GetInt("usable"), 1);
    }
};

TEST_P(RecoveryTest, ADamagedFileIsMovedAsideAndTheBackupRestored) {
    GetParam().damage(file);
    auto store = PreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    // "old299" can only come from the backup, since the damaged file held "new299".
    EXPECT_EQ(store->GetString("key299"), "old299");
    EXPECT_TRUE(engine::CrashLog().Contains("is damaged"));
    EXPECT_TRUE(engine::CrashLog().Contains("restored the preferences from"));
    EXPECT_EQ(CountWithPrefix("preferences.db.corrupt-"), 1);
    // The restored store must also take and keep new values, not merely be readable.
    store->SetString("key0", "after");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(PreferenceStore::Open(file)->GetString("key0"), "after");
}

TEST_P(RecoveryTest, WithoutABackupTheGameStartsFresh) {
    std::filesystem::remove(backup);
    GetParam().damage(file);
    auto store = PreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ExpectFresh(*store);
    EXPECT_TRUE(engine::CrashLog().Contains("there is no backup"));
}

TEST_P(RecoveryTest, ADamagedBackupIsMovedAsideToo) {
    GetParam().damage(file);
    // With both files damaged nothing can be restored. Each has to be moved aside exactly once,
    // under its own name.
    GetParam().damage(backup);
    auto store = PreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ExpectFresh(*store);
    EXPECT_EQ(CountWithPrefix("preferences.db.corrupt-"), 1);
    EXPECT_EQ(CountWithPrefix("preferences.db.bak.corrupt-"), 1);
}

// GoogleTest allows only letters, digits and underscores here, so "random bytes" becomes
// "random_bytes". The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Damages, RecoveryTest, ::testing::ValuesIn(damages), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

// Whatever happened to the main file, and wherever a kill interrupted the recovery, the game
// the backup holds comes back, and the backup still holds it afterwards.
void MakeDatabase(const std::filesystem::path& f, const char* sql) {
    // Starts from no file at all, so the database holds only what the given SQL creates.
    std::filesystem::remove(f);
    sqlite3* db = nullptr;
    sqlite3_open(f.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Stands after the damages table on purpose: objects in one source file are initialised in order,
// and two entries copy functions from it.
const DamageCase losses[] = {
    {"zero length", [](const auto& f) { std::filesystem::resize_file(f, 0); }},
    {"missing", [](const auto& f) { std::filesystem::remove(f); }},
    {"foreign tables",
     [](const auto& f) { MakeDatabase(f, "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('x')"); }},
    {"foreign schema", [](const auto& f) { MakeDatabase(f, "CREATE TABLE preferences(a, b, c, d)"); }},
    {"random bytes", damages[0].damage},
    {"truncated", damages[1].damage},
    // What a kill leaves at each step of a recovery: the damaged file moved aside and nothing
    // in its place, or a half-written copy of the backup beside it.
    {"killed after moving aside", [](const auto& f) { std::filesystem::rename(f, f.string() + ".corrupt-x"); }},
    {"killed while copying the backup in",
     [](const auto& f) {
         std::filesystem::rename(f, f.string() + ".corrupt-x");
         // Plants an unfinished copy that is no database, so a recovery that trusted a leftover
         // would fail.
         std::ofstream(f.string() + ".restore-new", std::ios::binary) << RandomBytes(3000);
     }},
};

// A suite of its own, so its test runs over the losses and the RecoveryTest cases do not. The
// set-up with old and new values is inherited.
class LossTest : public RecoveryTest {};

TEST_P(LossTest, TheBackupsGameIsNeverLost) {
    GetParam().damage(file);
    {
        // The braces close the store first, so the checks below see what the recovery left on
        // disk.
        auto store = PreferenceStore::Open(file);
        EXPECT_EQ(store->GetString("key299"), "old299");
    }
    EXPECT_EQ(PreferenceStore::Open(backup)->GetString("key299"), "old299") << "the backup keeps the game";
    // A second open must find a sound file, not go through another loss.
    EXPECT_EQ(PreferenceStore::Open(file)->GetString("key299"), "old299");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".restore-new"));
}

INSTANTIATE_TEST_SUITE_P(Losses, LossTest, ::testing::ValuesIn(losses), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

// A store that holds no saved game (only settings, say) is kept, but never becomes the backup.
TEST(Backup, IsNeverReplacedByAStoreWithoutASavedGame) {
    testsupport::TempDir dir;
    const auto file = dir / "preferences.db";
    // Tells Open whether a store's values include a saved game, and so whether they may become the
    // backup.
    const auto holdsGame = [](const engine::PrefMap& values) { return values.contains("game"); };
    {
        auto store = PreferenceStore::Open(file, engine::SyncLevel::Full, holdsGame);
        store->SetInt("game", 7);
        ASSERT_TRUE(store->Flush());
    }
    PreferenceStore::Open(file, engine::SyncLevel::Full, holdsGame); // the backup now holds the game
    {
        auto store = PreferenceStore::Open(file, engine::SyncLevel::Full, holdsGame);
        // Leaves a sound store with one setting and no "game" key, which the next open must keep
        // without copying it over the backup.
        store->DeleteAll();
        store->SetInt("settings", 1);
        ASSERT_TRUE(store->Flush());
    }
    auto store = PreferenceStore::Open(file, engine::SyncLevel::Full, holdsGame);
    EXPECT_EQ(store->GetInt("settings"), 1) << "a store with values is the player's, not replaced";
    // Closes the main store before the backup is opened as a store in its own right.
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(dir / "preferences.db.bak")->GetInt("game"), 7);
}

TEST(Backup, IsRefreshedOnEveryGoodOpen) {
    testsupport::TempDir dir;
    const auto file = dir / "preferences.db";
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Flush());
    }
    // The backup is made while opening, and at the first open the store was still empty. The value
    // 1 reaches it only through the next open.
    EXPECT_FALSE(PreferenceStore::Open(dir / "preferences.db.bak")->HasKey("a")) << "taken before the write";
    PreferenceStore::Open(file);
    EXPECT_EQ(PreferenceStore::Open(dir / "preferences.db.bak")->GetInt("a"), 1);
    // No file with the "-new" ending may remain once the backup has been refreshed.
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.db.bak-new"));
}

} // namespace
