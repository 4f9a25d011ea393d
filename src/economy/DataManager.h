#pragma once

#include "economy/KeyRegistry.h"
#include "economy/Money.h"
#include "engine/Behaviour.h"
#include "engine/PrefValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

// Typed names over the saved play state. It holds nothing itself: every accessor
// reads or writes the preference store directly, so a read after a write returns the
// written value whether or not the store has been flushed. No accessor flushes; the
// save that writes the play state flushes once at its end.
//
// It is also where the game reaches its one preference store: the app opens the store
// at launch and hands it to SetStore, tests hand it an in-memory store or a file in a
// temporary folder. The settings and the booster timers use the same store.
//
// Amounts: a missing or empty amount key reads as the `whenMissing` amount the caller
// passes (0 when it passes none), silently, since a first launch can end before its
// first save. Text that is not a stored amount reads the same way, with a warning.
class DataManager : public engine::Behaviour {
public:
    // The one created last; cleared when it is destroyed.
    static DataManager* Instance;

    DataManager();
    ~DataManager() override;
    DataManager(const DataManager&) = delete;

    // The store every part of the game reads and writes. SetStore does not take
    // ownership; the caller keeps the store alive while it is set. Without one set,
    // Store() is a store kept in memory only, with an error in the crash log.
    static void SetStore(engine::PreferenceStore* store);
    static engine::PreferenceStore& Store();
    // Changes with every SetStore, so that copies loaded from the store know to reload.
    static std::uint64_t StoreGeneration();
    // Whether stored values hold a saved game (the start marker and a saved play state):
    // only such a store may become the backup, and a backup that does is restored in place
    // of an empty or missing store.
    static bool HoldsSavedGame(const engine::PrefMap& values);

    Money TotalMoney(const Money& whenMissing = Money()) const;
    void SetTotalMoney(const Money& value);
    float CurrentLevelFillBarValue() const;
    void SetCurrentLevelFillBarValue(float value);
    int TotalDiamonds() const;
    void SetTotalDiamonds(int value);
    int IsBoostEnable() const;
    void SetIsBoostEnable(int value);
    int IsEarningBoostEnable() const;
    void SetIsEarningBoostEnable(int value);
    int FirstTimeFreeBooster() const;
    void SetFirstTimeFreeBooster(int value);
    Money EmployeeEarningUpgradeAmount(const Money& whenMissing = Money()) const;
    void SetEmployeeEarningUpgradeAmount(const Money& value);
    Money EmployeeSpeedUpgradeAmount(const Money& whenMissing = Money()) const;
    void SetEmployeeSpeedUpgradeAmount(const Money& value);
    Money EmployeeCountUpgradeAmount(const Money& whenMissing = Money()) const;
    void SetEmployeeCountUpgradeAmount(const Money& value);
    Money EmployeeCurrentEarningAmount(const Money& whenMissing = Money()) const;
    void SetEmployeeCurrentEarningAmount(const Money& value);
    // 1 once a launch got past start-up; 0 on a fresh install and after a reset.
    int IsFirstTimeStart() const;
    void SetIsFirstTimeStart(int value);
    int WorldClickIndex() const;
    void SetWorldClickIndex(int value);
    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    int TotalEmployeesUnlocked() const;
    void SetTotalEmployeesUnlocked(int value);
    float EmployeeCurrentSpeed() const;
    void SetEmployeeCurrentSpeed(float value);
    int CurrentWorkingIndex() const;
    void SetCurrentWorkingIndex(int value);

    // Families: the fixed key joined directly to the index or name, with no separator.
    void CurrentBrickIndex(int index, int value);
    int CurrentBrickIndex(int index) const;
    void TimeToUpgrade(std::string_view name, float value);
    float TimeToUpgrade(std::string_view name) const;
    void MultiplyFactor(std::string_view name, int value);
    int MultiplyFactor(std::string_view name) const;
    void SetBuildingOfflineEarningAmount(std::string_view buildingName, const Money& value);
    Money GetBuildingOfflineEarningAmount(std::string_view buildingName) const;
    void SetBuildingOfflineGems(std::string_view buildingName, int gems);
    int GetBuildingOfflineGems(std::string_view buildingName) const;

    // The amount stored under a key, read as the class comment says.
    static Money ReadMoney(std::string_view key, const Money& whenMissing);
    static void WriteMoney(std::string_view key, const Money& value);

private:
    static int Read(const TypedKey<std::int32_t>& key);
    static float Read(const TypedKey<float>& key);
    static void Write(const TypedKey<std::int32_t>& key, int value);
    static void Write(const TypedKey<float>& key, float value);
    static std::string Joined(std::string_view prefix, std::string_view suffix);
    // The same key in a buffer reused by the next call: for a write that hands it on at once.
    static std::string_view KeyFor(std::string_view prefix, std::string_view suffix);
};
