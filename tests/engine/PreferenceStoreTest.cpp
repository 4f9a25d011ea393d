/*
 * Checks the contract of the preference store: typed values survive a reopen, reads see changes at
 * once, and only a flush makes them last. Most tests open a store in an inner block, change it,
 * let it close and open the same file again, so that values must come from disk and not from
 * memory. Another ends a child process without cleanup to stand for a crash. Reads of the wrong
 * kind, a path that cannot be used and the purely in-memory store are covered as well, with the
 * two logs as evidence.
 */
#include "engine/PreferenceStore.h"

#include "engine/Log.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using engine::PreferenceStore;
using engine::PrefKind;

namespace {

// The file does not exist until a test opens it. Both logs are shared by the whole process, so
// they are emptied before each test.
struct StoreTest : ::testing::Test {
    testsupport::TempDir dir;
    std::filesystem::path file = dir / "preferences.db";

    void SetUp() override {
        engine::EngineLog().Clear();
        engine::CrashLog().Clear();
    }
    // Opens a further store on the same file; it does not close an earlier one, so tests end that
    // one's scope first.
    std::unique_ptr<PreferenceStore> Reopen() { return PreferenceStore::Open(file); }
};

TEST_F(StoreTest, EveryKindRoundTripsThroughAReopen) {
    const std::vector<std::pair<std::string, int32_t>> ints = {{"zero", 0},
                                                               {"minus", -1},
                                                               {"min", std::numeric_limits<int32_t>::min()},
                                                               {"max", std::numeric_limits<int32_t>::max()}};
    // Includes values that a detour through decimal text or a careless comparison would lose:
    // negative zero, the infinities, the smallest denormal and NaN.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"negzero", -0.0f},
        {"inf", std::numeric_limits<float>::infinity()},
        {"neginf", -std::numeric_limits<float>::infinity()},
        {"denorm", std::numeric_limits<float>::denorm_min()},
        {"fmax", std::numeric_limits<float>::max()},
        {"nan", std::numeric_limits<float>::quiet_NaN()}};
    // The key with a quote would break an SQL statement put together from text. The value with an
    // embedded zero byte needs its length of 3 spelled out, since building it from the literal
    // alone would stop after "a". The empty string must come back as a stored value and not as the
    // default.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"money", R"({"value":12.3,"moneyPrefix":3})"},
        {"unicode", "Pl\xc3\xa4tzchen \xe6\xbc\xa2"},
        {"quote'; DROP TABLE preferences; --", "it's"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')}};
    {
        // The block closes this store before the reopen below.
        auto store = Reopen();
        for (const auto& [k, v] : ints)
            store->SetInt(k, v);
        for (const auto& [k, v] : floats)
            store->SetFloat(k, v);
        for (const auto& [k, v] : texts)
            store->SetString(k, v);
        store->SetInt("Key", 1); // keys are case-sensitive
        store->SetInt("key", 2);
        ASSERT_TRUE(store->Flush());
    }
    auto store = Reopen();
    for (const auto& [k, v] : ints) {
        // The default of 7 is not among the stored values, so a missing key cannot pass for a
        // correct read.
        EXPECT_EQ(store->GetInt(k, 7), v) << k;
        EXPECT_EQ(store->KindOf(k), PrefKind::Int) << k;
    }
    for (const auto& [k, v] : floats) {
        const float got = store->GetFloat(k, 7.0f);
        EXPECT_EQ(store->KindOf(k), PrefKind::Float) << k;
        // NaN is unequal even to itself, so it needs its own test.
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(got)) << k;
        } else {
            EXPECT_EQ(got, v) << k;
            // Negative and positive zero compare equal; only the sign bit tells them apart.
            EXPECT_EQ(std::signbit(got), std::signbit(v)) << k;
        }
    }
    for (const auto& [k, v] : texts) {
        EXPECT_EQ(store->GetString(k, "default"), v) << k;
        EXPECT_EQ(store->KindOf(k), PrefKind::String) << k;
    }
    EXPECT_EQ(store->GetInt("Key"), 1);
    EXPECT_EQ(store->GetInt("key"), 2);
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", 1), 1);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(engine::CrashLog().Entries().size(), 0u);
}

TEST_F(StoreTest, ReadsSeeWritesAtOnceButOnlyFlushedOnesAreKept) {
    {
        auto store = Reopen();
        store->SetInt("kept", 1);
        ASSERT_TRUE(store->Flush());
        // Changes a key that is already on disk, so the dropped change must bring back the old
        // value 1, while the unflushed new key below must vanish altogether.
        store->SetInt("kept", 2);
        store->SetString("lost", "x");
        EXPECT_EQ(store->GetInt("kept"), 2);
        EXPECT_EQ(store->GetString("lost"), "x");
        EXPECT_EQ(store->PendingChanges(), 2u);
    }
    // Written when the store closed at the end of the block; closing does not flush.
    EXPECT_TRUE(engine::EngineLog().Contains("2 unflushed changes dropped"));
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("lost"));
}

TEST_F(StoreTest, ACrashAfterFlushKeepsFlushedWritesOnly) {
    testsupport::ChildProcess child([this] {
        auto store = Reopen();
        store->SetInt("level", 4);
        store->SetString("money", "10K");
        // Flush is reported through the exit code, because a failed expectation in the child would
        // not reach the parent's test result.
        if (!store->Flush()) {
            return 1;
        }
        // One overwrite, one new key and one deletion stay unflushed, so each kind of change has
        // to be absent after the crash.
        store->SetInt("level", 5);
        store->SetFloat("speed", 2.5f);
        store->DeleteKey("money");
        return 0; // _exit: no destructor, no checkpoint, like a killed process
    });
    ASSERT_EQ(child.Wait(), 0);
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("level"), 4);
    EXPECT_EQ(store->GetString("money"), "10K");
    EXPECT_FALSE(store->HasKey("speed"));
}

// Covers the six ways in which three kinds can be mismatched. No conversion takes place even where
// one would be possible: the integer 3 read as a float gives -9, and the text "12" read as an
// integer gives -9 too.
TEST_F(StoreTest, AWrongKindReadYieldsTheDefaultWithAWarning) {
    struct Case {
        PrefKind stored;
        PrefKind asked;
    };
    const Case cases[] = {{PrefKind::Int, PrefKind::Float},  {PrefKind::Int, PrefKind::String},
                          {PrefKind::Float, PrefKind::Int},  {PrefKind::Float, PrefKind::String},
                          {PrefKind::String, PrefKind::Int}, {PrefKind::String, PrefKind::Float}};
    auto store = PreferenceStore::InMemory();
    store->SetInt("i", 3);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "12");
    // Each kind has exactly one key, so the stored kind picks the key.
    auto keyOf = [](PrefKind k) { return k == PrefKind::Int ? "i" : k == PrefKind::Float ? "f" : "s"; };
    for (const Case& c : cases) {
        // Emptied for each case, so a message left by an earlier one cannot satisfy the check.
        engine::EngineLog().Clear();
        const char* key = keyOf(c.stored);
        switch (c.asked) {
        case PrefKind::Int:
            EXPECT_EQ(store->GetInt(key, -9), -9) << key;
            break;
        case PrefKind::Float:
            EXPECT_EQ(store->GetFloat(key, -9.0f), -9.0f) << key;
            break;
        case PrefKind::String:
            EXPECT_EQ(store->GetString(key, "d"), "d") << key;
            break;
        }
        EXPECT_TRUE(engine::EngineLog().Contains(PreferenceStore::WrongKindMessage(key, c.stored, c.asked)));
        EXPECT_EQ(store->KindOf(key), c.stored) << "a wrong read must not change the key";
    }
    EXPECT_TRUE(
        engine::EngineLog().Contains("key \"s\" holds string but was read as float; using the default"));

    std::vector<std::string> reported;
    // The list is captured by reference, so it must be alive whenever a wrong read can call the
    // reporter.
    store->SetWrongKindReporter([&](std::string_view key, PrefKind stored, PrefKind asked) {
        reported.push_back(std::string(key) + engine::PrefKindName(stored) + engine::PrefKindName(asked));
    });
    engine::EngineLog().Clear();
    EXPECT_EQ(store->GetInt("s", 4), 4);
    // A read of the right kind returns the stored 3 and must not reach the reporter.
    EXPECT_EQ(store->GetInt("i", 4), 3);
    // Key "s", stored "string" and asked "int" joined together; the single entry also proves that
    // the good read added nothing.
    EXPECT_EQ(reported, std::vector<std::string>{"sstringint"});
    EXPECT_EQ(engine::EngineLog().Entries().size(), 0u) << "the reporter writes the warning instead";

    // A write may change the kind of a key.
    store->SetString("i", "now text");
    EXPECT_EQ(store->GetString("i"), "now text");
}

TEST_F(StoreTest, DeletesAndDeleteAllAreCommittedLikeWrites) {
    {
        auto store = Reopen();
        for (int i = 0; i < 10; ++i) {
            store->SetInt("k" + std::to_string(i), i);
        }
        ASSERT_TRUE(store->Flush());
        store->DeleteAll(); // never flushed: the keys come back
    }
    {
        auto store = Reopen();
        // The last key has its value again, because the deletion of everything was dropped with
        // the store.
        EXPECT_EQ(store->GetInt("k9"), 9);
        store->DeleteKey("k0");
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = Reopen();
        EXPECT_FALSE(store->HasKey("k0"));
        EXPECT_EQ(store->GetInt("k1"), 1);
        // The order is what counts from here to the flush: the deletion covers only keys present
        // before it, so "after" survives, and "gone" is set and deleted in one batch and leaves
        // nothing behind.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("k1"));
        store->SetInt("after", 1);
        store->SetInt("gone", 2);
        store->DeleteKey("gone");
        // Puts the full deletion and the later writes on disk in one flush.
        ASSERT_TRUE(store->Flush());
    }
    auto store = Reopen();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(store->HasKey("k" + std::to_string(i)));
    }
    EXPECT_EQ(store->GetInt("after"), 1);
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(StoreTest, AnUnusablePathKeepsThePreferencesInMemoryAndFailsFlush) {
    std::filesystem::create_directory(file); // a folder where the database should be
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(engine::CrashLog().Contains("kept in memory only"));
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    // The values remain readable, but the caller is told that they have not been saved.
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(engine::CrashLog().Contains("flush failed"));
    EXPECT_TRUE(std::filesystem::is_directory(file))
        << "nothing is moved aside for a file that is not damaged";
}

// A store that is in memory by choice reports success and clears its pending count, unlike one
// that fell back to memory because its path was unusable.
TEST(InMemoryStore, FlushKeepsNothingAndSucceeds) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("a", 1);
    EXPECT_EQ(store->PendingChanges(), 1u);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->PendingChanges(), 0u);
    EXPECT_EQ(store->GetInt("a"), 1);
}

} // namespace
