/*
 * Checks that the saved values of the game are stored under the expected keys and kinds, and what
 * is read when a value is absent or damaged. The three property tables pair a key with its getter
 * and setter, so that one loop covers a whole kind. Tests write through dm and look into the raw
 * store, or write to the store and read through dm. Reopen stands for a restart: what was not
 * flushed before it is gone.
 */
#include "SavedStateFixture.h"
#include "engine/World.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Constructing dm also makes it DataManager::Instance, which the instance test below relies on.
struct DataManagerTest : SavedStateFixture {
    DataManager dm;
};

// The wrappers hold pointers to member functions, so the manager is passed as the first argument.
// freshValue is what the getter returns while the key is absent.
struct IntProperty {
    std::string key;
    std::function<int(const DataManager&)> get;
    std::function<void(DataManager&, int)> set;
    int freshValue;
};

// Three keys differ from the names of their accessors: TotalDiamonds_, IsBoosterAvailable and
// FirstTimeFreeBooster__. A saved value is found by its key, so changing one would leave existing
// saves unread. WorldClickIndex is the one entry that starts at 1.
std::vector<IntProperty> IntProperties() {
    return {
        {"TotalDiamonds_", &DataManager::TotalDiamonds, &DataManager::SetTotalDiamonds, 0},
        {"CurrentLevel", &DataManager::CurrentLevel, &DataManager::SetCurrentLevel, 0},
        {"TotalEmployeesUnlocked", &DataManager::TotalEmployeesUnlocked,
         &DataManager::SetTotalEmployeesUnlocked, 0},
        {"CurrentWorkingIndex", &DataManager::CurrentWorkingIndex, &DataManager::SetCurrentWorkingIndex, 0},
        {"WorldClickIndex", &DataManager::WorldClickIndex, &DataManager::SetWorldClickIndex, 1},
        {"IsFirstTimeStart", &DataManager::IsFirstTimeStart, &DataManager::SetIsFirstTimeStart, 0},
        {"IsBoosterAvailable", &DataManager::IsBoostEnable, &DataManager::SetIsBoostEnable, 0},
        {"IsEarningBoostEnable", &DataManager::IsEarningBoostEnable, &DataManager::SetIsEarningBoostEnable,
         0},
        {"FirstTimeFreeBooster__", &DataManager::FirstTimeFreeBooster, &DataManager::SetFirstTimeFreeBooster,
         0},
    };
}

// There is no fresh value here because both floats start at 0.
struct FloatProperty {
    std::string key;
    std::function<float(const DataManager&)> get;
    std::function<void(DataManager&, float)> set;
};

std::vector<FloatProperty> FloatProperties() {
    return {
        {"CurrentLevelFillBarValue", &DataManager::CurrentLevelFillBarValue,
         &DataManager::SetCurrentLevelFillBarValue},
        {"EmployeeCurrentSpeed", &DataManager::EmployeeCurrentSpeed, &DataManager::SetEmployeeCurrentSpeed},
    };
}

// The second argument of get is the amount to return when none is stored. It has to be passed each
// time, since a call through std::function cannot use default arguments.
struct MoneyProperty {
    std::string key;
    std::function<Money(const DataManager&, const Money&)> get;
    std::function<void(DataManager&, const Money&)> set;
};

std::vector<MoneyProperty> MoneyProperties() {
    return {
        {"TotalMoney", &DataManager::TotalMoney, &DataManager::SetTotalMoney},
        {"EmployeeCurrentEarningAmount", &DataManager::EmployeeCurrentEarningAmount,
         &DataManager::SetEmployeeCurrentEarningAmount},
        {"EmployeeEarningUpgradeAmount", &DataManager::EmployeeEarningUpgradeAmount,
         &DataManager::SetEmployeeEarningUpgradeAmount},
        {"EmployeeSpeedUpgradeAmount", &DataManager::EmployeeSpeedUpgradeAmount,
         &DataManager::SetEmployeeSpeedUpgradeAmount},
        {"EmployeeCountUpgradeAmount", &DataManager::EmployeeCountUpgradeAmount,
         &DataManager::SetEmployeeCountUpgradeAmount},
    };
}

TEST_F(DataManagerTest, FreshInstallReadsTheListedDefaults) {
    for (const auto& p : IntProperties()) {
        EXPECT_EQ(p.get(dm), p.freshValue) << p.key;
    }
    for (const auto& p : FloatProperties()) {
        EXPECT_EQ(p.get(dm), 0.0f) << p.key;
    }
    const Money fresh(25.0);
    for (const auto& p : MoneyProperties()) {
        // The second read, with a zero fallback, gives 0 and not 25, which shows that a getter
        // returns its fallback without saving it.
        const Money read = p.get(dm, fresh);
        EXPECT_EQ(read.value, 25.0) << p.key;
        EXPECT_EQ(p.get(dm, Money()).value, 0.0) << p.key;
    }
    EXPECT_EQ(dm.CurrentBrickIndex(0), 0);
    EXPECT_EQ(dm.TimeToUpgrade("timeToUpdateCountFactor"), 0.0f);
    EXPECT_EQ(dm.MultiplyFactor("SpeedIndex"), 0);
    EXPECT_EQ(dm.GetBuildingOfflineEarningAmount("Building-1").value, 0.0);
    EXPECT_EQ(dm.GetBuildingOfflineGems("Building-1"), 0);
    EXPECT_EQ(engine::EngineLog().Entries().size(), 0u) << "missing keys are not worth a warning";
}

TEST_F(DataManagerTest, EachPropertyWritesItsOwnKeyAndKind) {
    int n = 10;
    for (const auto& p : IntProperties()) {
        // Each property gets its own number, 11 to 19, so a value left over from the one before
        // cannot pass for it. The fallback of -1 tells a missing key from a stored value.
        p.set(dm, ++n);
        EXPECT_EQ(store->KindOf(p.key), engine::PrefKind::Int) << p.key;
        EXPECT_EQ(store->GetInt(p.key, -1), n) << p.key;
        EXPECT_EQ(p.get(dm), n) << p.key;
    }
    for (const auto& p : FloatProperties()) {
        p.set(dm, 0.75f);
        EXPECT_EQ(store->KindOf(p.key), engine::PrefKind::Float) << p.key;
        EXPECT_EQ(p.get(dm), 0.75f) << p.key;
    }
    double v = 1.5;
    for (const auto& p : MoneyProperties()) {
        // An amount is kept as JSON text. The prefix must come back with the number, as 1.5 with M
        // and 1.5 without it are different amounts.
        p.set(dm, Money(v, MoneyPrefix::M));
        EXPECT_EQ(store->GetString(p.key, ""), Money(v, MoneyPrefix::M).ToJson()) << p.key;
        const Money back = p.get(dm, Money());
        EXPECT_EQ(back.value, v) << p.key;
        EXPECT_EQ(back.moneyPrefix, MoneyPrefix::M) << p.key;
        v += 1.0;
    }
    // Nothing was flushed by the accessors themselves.
    EXPECT_GT(store->PendingChanges(), 0u);
    // The changes were still pending, so after reopening the defaults 0 and 1 are back.
    Reopen();
    EXPECT_EQ(dm.TotalDiamonds(), 0);
    EXPECT_EQ(dm.WorldClickIndex(), 1);
}

TEST_F(DataManagerTest, FamilyKeysJoinTheirPartsWithoutSeparator) {
    // The form with two arguments writes and the one with a single argument reads. Index 2 gives
    // the key CurrentBrickIndex2, and 12 gives CurrentBrickIndex12.
    dm.CurrentBrickIndex(2, 41);
    dm.CurrentBrickIndex(12, 7);
    dm.TimeToUpgrade("timeToUpdateEarningFactor", 2.5f);
    dm.MultiplyFactor("CountIndex", 3);
    dm.SetBuildingOfflineEarningAmount("Building-9", Money(4.0, MoneyPrefix::K));
    dm.SetBuildingOfflineGems("Building-9", 6);

    EXPECT_EQ(store->GetInt("CurrentBrickIndex2", -1), 41);
    EXPECT_EQ(store->GetInt("CurrentBrickIndex12", -1), 7);
    // Writing index 12 must not leave anything under index 1.
    EXPECT_FALSE(store->HasKey("CurrentBrickIndex1"));
    EXPECT_EQ(store->GetFloat("TimeToUpgradetimeToUpdateEarningFactor", -1.0f), 2.5f);
    EXPECT_EQ(store->GetInt("MultiplyFactorCountIndex", -1), 3);
    EXPECT_EQ(store->GetString("OfflineEarningOfBuilding-9", ""), Money(4.0, MoneyPrefix::K).ToJson());
    EXPECT_EQ(store->GetInt("OfflineGemsOfBuilding-9", -1), 6);

    EXPECT_EQ(dm.CurrentBrickIndex(2), 41);
    // A member of a family that was never written reads as 0, whatever its neighbours hold.
    EXPECT_EQ(dm.CurrentBrickIndex(3), 0);
    EXPECT_EQ(dm.TimeToUpgrade("timeToUpdateEarningFactor"), 2.5f);
    EXPECT_EQ(dm.TimeToUpgrade("timeToUpdateSpeedFactor"), 0.0f);
    EXPECT_EQ(dm.MultiplyFactor("CountIndex"), 3);
    EXPECT_EQ(dm.GetBuildingOfflineEarningAmount("Building-9").ToString(), "4.0K");
    EXPECT_EQ(dm.GetBuildingOfflineGems("Building-9"), 6);
    // Another building keeps its own balance.
    EXPECT_EQ(dm.GetBuildingOfflineGems("Building-1"), 0);
    EXPECT_EQ(dm.GetBuildingOfflineEarningAmount("Building-1").value, 0.0);
}

TEST_F(DataManagerTest, AnAmountThatCannotBeReadGivesTheFreshStartValue) {
    const Money price(20.0);
    // The damaged texts fail in different ways: one is not JSON, one lacks the prefix and one has
    // a prefix out of range. In each case the whole amount is replaced, so the value 1 is not kept
    // with a guessed prefix.
    const std::vector<std::string> stored = {"", "not json", R"({"value":1.0})",
                                             R"({"value":1,"moneyPrefix":99})"};
    for (const auto& text : stored) {
        // The log is cleared for each text, or a warning from an earlier one would count for this
        // one.
        engine::EngineLog().Clear();
        store->SetString("EmployeeEarningUpgradeAmount", text);
        const Money read = dm.EmployeeEarningUpgradeAmount(price);
        EXPECT_EQ(read.value, 20.0) << text;
        EXPECT_EQ(read.moneyPrefix, MoneyPrefix::EMPTY) << text;
        // An empty text is what a first launch without a save leaves; the rest is damage.
        EXPECT_EQ(engine::EngineLog().Contains("unreadable"), !text.empty()) << text;
    }
}

TEST_F(DataManagerTest, FlushedPlayStateSurvivesARestart) {
    dm.SetTotalMoney(Money(12.3, MoneyPrefix::aa));
    dm.SetCurrentWorkingIndex(3);
    dm.CurrentBrickIndex(0, 250);
    // The flush must succeed before the store is reopened, otherwise the reads below would show
    // defaults and say nothing about persistence.
    ASSERT_TRUE(store->Flush());
    Reopen();
    EXPECT_EQ(dm.TotalMoney().ToString(), "12.3aa");
    EXPECT_EQ(dm.CurrentWorkingIndex(), 3);
    EXPECT_EQ(dm.CurrentBrickIndex(0), 250);
}

TEST_F(DataManagerTest, AKeyReadAsTheWrongKindNamesItsOwner) {
    // The text "120" is not converted to a number: the getter falls back to 0 and the warning
    // names the key and its owner.
    store->SetString("TotalDiamonds_", "120");
    EXPECT_EQ(dm.TotalDiamonds(), 0);
    EXPECT_TRUE(engine::EngineLog().Contains("\"TotalDiamonds_\""));
    EXPECT_TRUE(engine::EngineLog().Contains("owned by saved game state, Core economy and persistence"));

    engine::EngineLog().Clear();
    // The same check the other way round, on the store itself: an integer under a key registered
    // as a string reads as the fallback.
    store->SetInt("TimedRewardsTimeBoosterTimer0", 5);
    EXPECT_EQ(store->GetString("TimedRewardsTimeBoosterTimer0", ""), "");
    EXPECT_TRUE(engine::EngineLog().Contains("registered as string, owned by booster timers"));
}

TEST_F(DataManagerTest, InstanceIsTheLastCreatedAndClearedWithIt) {
    ASSERT_EQ(DataManager::Instance, &dm);
    {
        engine::World world;
        auto& first = world.CreateObject("Data").AddComponent<DataManager>();
        EXPECT_EQ(DataManager::Instance, &first);
        auto& second = world.CreateObject("Data (2)").AddComponent<DataManager>();
        EXPECT_EQ(DataManager::Instance, &second);
        // Destroying the older manager must not clear Instance, because it already points to the
        // newer one.
        world.DestroyImmediate(first.gameObject());
        EXPECT_EQ(DataManager::Instance, &second);
    }
    // The end of the scope destroys the world and the second manager with it. Instance becomes
    // null and does not go back to dm, although dm still exists.
    EXPECT_EQ(DataManager::Instance, nullptr);
}

TEST_F(DataManagerTest, WithoutAStoreTheGameRunsOnMemoryAndSaysSo) {
    DataManager::SetStore(nullptr);
    dm.SetTotalDiamonds(9);
    // The value can be read back although no store is set, and the last check shows that it did
    // not reach the fixture's store.
    EXPECT_EQ(dm.TotalDiamonds(), 9);
    EXPECT_TRUE(engine::CrashLog().Contains("No preference store was set"));
    EXPECT_FALSE(store->HasKey("TotalDiamonds_"));
}

} // namespace
