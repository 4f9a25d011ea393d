/*
 * Maps named play-state values to keys in one preference store. Each accessor pairs a key constant
 * with a typed helper, which goes through Store() to the store set by SetStore, or to a
 * memory-only one when none is set. Amounts travel as JSON text, while counts, flags and times use
 * the store's own integers and floats. The store pointer and its generation are shared by the
 * whole program, not held per instance, so the static calls work without a DataManager object.
 */
#include "economy/DataManager.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"

#include <memory>

DataManager* DataManager::Instance = nullptr;

namespace {

// Not owned: whoever calls SetStore must pass another store or nullptr before destroying this one.
engine::PreferenceStore* gameStore = nullptr;
std::uint64_t storeGeneration = 0;

// Used only when nothing set a store: the game still runs, but keeps nothing.
engine::PreferenceStore& MemoryOnlyStore() {
    static std::unique_ptr<engine::PreferenceStore> store;
    // Built on first need and then kept, so the error is logged once and later calls see the
    // values written earlier in the same run.
    if (!store) {
        store = engine::PreferenceStore::InMemory();
        KeyRegistry::ReportWrongKinds(*store);
        engine::CrashLog().Error("No preference store was set; game data is kept in memory only");
    }
    return *store;
}

constexpr auto totalMoney = KeyRegistry::Text("TotalMoney");
// The trailing underscore is part of the stored key. Changing any of these strings makes values
// saved under the old one read as missing.
constexpr auto totalDiamonds = KeyRegistry::Int("TotalDiamonds_");
constexpr auto currentLevel = KeyRegistry::Int("CurrentLevel");
constexpr auto currentLevelFillBarValue = KeyRegistry::Float("CurrentLevelFillBarValue");
constexpr auto employeeCurrentEarningAmount = KeyRegistry::Text("EmployeeCurrentEarningAmount");
constexpr auto employeeEarningUpgradeAmount = KeyRegistry::Text("EmployeeEarningUpgradeAmount");
constexpr auto employeeSpeedUpgradeAmount = KeyRegistry::Text("EmployeeSpeedUpgradeAmount");
constexpr auto employeeCountUpgradeAmount = KeyRegistry::Text("EmployeeCountUpgradeAmount");
constexpr auto totalEmployeesUnlocked = KeyRegistry::Int("TotalEmployeesUnlocked");
constexpr auto employeeCurrentSpeed = KeyRegistry::Float("EmployeeCurrentSpeed");
constexpr auto currentWorkingIndex = KeyRegistry::Int("CurrentWorkingIndex");
constexpr auto worldClickIndex = KeyRegistry::Int("WorldClickIndex");
constexpr auto isFirstTimeStart = KeyRegistry::Int("IsFirstTimeStart");
// The stored key differs from the constant's name, so look for "IsBoosterAvailable" when
// inspecting saved data.
constexpr auto isBoostEnable = KeyRegistry::Int("IsBoosterAvailable");
constexpr auto isEarningBoostEnable = KeyRegistry::Int("IsEarningBoostEnable");
constexpr auto firstTimeFreeBooster = KeyRegistry::Int("FirstTimeFreeBooster__");
// From here on the keys are only beginnings: the accessors append an index or a name before they
// touch the store.
constexpr auto currentBrickIndex = KeyRegistry::Int("CurrentBrickIndex", KeyMatch::Prefix);
constexpr auto timeToUpgrade = KeyRegistry::Float("TimeToUpgrade", KeyMatch::Prefix);
constexpr auto multiplyFactor = KeyRegistry::Int("MultiplyFactor", KeyMatch::Prefix);
constexpr auto offlineEarningOf = KeyRegistry::Text("OfflineEarningOf", KeyMatch::Prefix);
constexpr auto offlineGemsOf = KeyRegistry::Int("OfflineGemsOf", KeyMatch::Prefix);

} // namespace

DataManager::DataManager() {
    Instance = this;
}

DataManager::~DataManager() {
    // A newer instance may have taken over the pointer, and destroying the older one must not
    // clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void DataManager::SetStore(engine::PreferenceStore* store) {
    gameStore = store;
    // Raised even for nullptr or the same store again, so a copy holder that compares generations
    // reloads after every call.
    ++storeGeneration;
    if (store != nullptr) {
        KeyRegistry::ReportWrongKinds(*store);
    }
}

engine::PreferenceStore& DataManager::Store() {
    // Looked up on each call, so a store set later takes effect at once; values written to the
    // memory-only store are not carried over.
    return gameStore != nullptr ? *gameStore : MemoryOnlyStore();
}

std::uint64_t DataManager::StoreGeneration() {
    return storeGeneration;
}

Money DataManager::ReadMoney(std::string_view key, const Money& whenMissing) {
    const std::string text = Store().GetString(key, "");
    // A missing key comes back as the empty default, so missing and stored-empty amounts share
    // this path and never reach the JSON parser.
    if (text.empty()) {
        return whenMissing;
    }
    return Money::FromJson(text, whenMissing);
}

void DataManager::WriteMoney(std::string_view key, const Money& value) {
    thread_local std::string text; // reused by every amount written, so that a save allocates nothing for it
    value.WriteJson(text);
    Store().SetString(key, text);
}

int DataManager::Read(const TypedKey<std::int32_t>& key) {
    // The default travels with the key constant, so callers of the number accessors cannot choose
    // their own fallback as they can for amounts.
    return Store().GetInt(key.key, key.def);
}
float DataManager::Read(const TypedKey<float>& key) {
    return Store().GetFloat(key.key, key.def);
}
void DataManager::Write(const TypedKey<std::int32_t>& key, int value) {
    Store().SetInt(key.key, value);
}
void DataManager::Write(const TypedKey<float>& key, float value) {
    Store().SetFloat(key.key, value);
}

// Returns a string of its own, so the result stays valid whatever other keys are built meanwhile;
// the reads of the key families use it.
std::string DataManager::Joined(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += suffix;
    return key;
}

// The view points into a per-thread buffer and holds only until the next call on that thread.
// Keeping it, or building two keys for one expression, would leave both views on the same changed
// storage. As an example, "TimeToUpgrade" and "Shop" give "TimeToUpgradeShop".
std::string_view DataManager::KeyFor(std::string_view prefix, std::string_view suffix) {
    thread_local std::string key; // the keys a save writes, one after another in the same storage
    key.assign(prefix);
    key += suffix;
    return key;
}

Money DataManager::TotalMoney(const Money& whenMissing) const {
    return ReadMoney(totalMoney.key, whenMissing);
}
void DataManager::SetTotalMoney(const Money& value) {
    WriteMoney(totalMoney.key, value);
}
float DataManager::CurrentLevelFillBarValue() const {
    return Read(currentLevelFillBarValue);
}
void DataManager::SetCurrentLevelFillBarValue(float value) {
    Write(currentLevelFillBarValue, value);
}
int DataManager::TotalDiamonds() const {
    return Read(totalDiamonds);
}
void DataManager::SetTotalDiamonds(int value) {
    Write(totalDiamonds, value);
}
int DataManager::IsBoostEnable() const {
    return Read(isBoostEnable);
}
void DataManager::SetIsBoostEnable(int value) {
    Write(isBoostEnable, value);
}
int DataManager::IsEarningBoostEnable() const {
    return Read(isEarningBoostEnable);
}
void DataManager::SetIsEarningBoostEnable(int value) {
    Write(isEarningBoostEnable, value);
}
int DataManager::FirstTimeFreeBooster() const {
    return Read(firstTimeFreeBooster);
}
void DataManager::SetFirstTimeFreeBooster(int value) {
    Write(firstTimeFreeBooster, value);
}

Money DataManager::EmployeeEarningUpgradeAmount(const Money& whenMissing) const {
    return ReadMoney(employeeEarningUpgradeAmount.key, whenMissing);
}
void DataManager::SetEmployeeEarningUpgradeAmount(const Money& value) {
    WriteMoney(employeeEarningUpgradeAmount.key, value);
}
Money DataManager::EmployeeSpeedUpgradeAmount(const Money& whenMissing) const {
    return ReadMoney(employeeSpeedUpgradeAmount.key, whenMissing);
}
void DataManager::SetEmployeeSpeedUpgradeAmount(const Money& value) {
    WriteMoney(employeeSpeedUpgradeAmount.key, value);
}
Money DataManager::EmployeeCountUpgradeAmount(const Money& whenMissing) const {
    return ReadMoney(employeeCountUpgradeAmount.key, whenMissing);
}
void DataManager::SetEmployeeCountUpgradeAmount(const Money& value) {
    WriteMoney(employeeCountUpgradeAmount.key, value);
}
Money DataManager::EmployeeCurrentEarningAmount(const Money& whenMissing) const {
    return ReadMoney(employeeCurrentEarningAmount.key, whenMissing);
}
void DataManager::SetEmployeeCurrentEarningAmount(const Money& value) {
    WriteMoney(employeeCurrentEarningAmount.key, value);
}

// Works on a plain map of values, so a backup can be judged without becoming the current store. A
// marker of 1 together with a working index passes, even when that index is 0; a marker of 0, a
// marker stored as another type, or a missing index fails.
bool DataManager::HoldsSavedGame(const engine::PrefMap& values) {
    const auto marker = values.find(isFirstTimeStart.key);
    // get_if yields null for a value of another type, where std::get would throw.
    const auto* set = marker != values.end() ? std::get_if<int32_t>(&marker->second) : nullptr;
    return set != nullptr && *set != 0 && values.contains(currentWorkingIndex.key);
}

int DataManager::IsFirstTimeStart() const {
    return Read(isFirstTimeStart);
}
void DataManager::SetIsFirstTimeStart(int value) {
    Write(isFirstTimeStart, value);
}
int DataManager::WorldClickIndex() const {
    return Read(worldClickIndex);
}
void DataManager::SetWorldClickIndex(int value) {
    Write(worldClickIndex, value);
}
int DataManager::CurrentLevel() const {
    return Read(currentLevel);
}
void DataManager::SetCurrentLevel(int value) {
    Write(currentLevel, value);
}
int DataManager::TotalEmployeesUnlocked() const {
    return Read(totalEmployeesUnlocked);
}
void DataManager::SetTotalEmployeesUnlocked(int value) {
    Write(totalEmployeesUnlocked, value);
}
float DataManager::EmployeeCurrentSpeed() const {
    return Read(employeeCurrentSpeed);
}
void DataManager::SetEmployeeCurrentSpeed(float value) {
    Write(employeeCurrentSpeed, value);
}
int DataManager::CurrentWorkingIndex() const {
    return Read(currentWorkingIndex);
}
void DataManager::SetCurrentWorkingIndex(int value) {
    Write(currentWorkingIndex, value);
}

void DataManager::CurrentBrickIndex(int index, int value) {
    // Index 3 is stored under "CurrentBrickIndex3". The temporary from to_string lives until the
    // statement ends, long enough for its characters to be copied into the key buffer.
    Store().SetInt(KeyFor(currentBrickIndex.key, std::to_string(index)), value);
}
int DataManager::CurrentBrickIndex(int index) const {
    return Store().GetInt(Joined(currentBrickIndex.key, std::to_string(index)), currentBrickIndex.def);
}
void DataManager::TimeToUpgrade(std::string_view name, float value) {
    Store().SetFloat(KeyFor(timeToUpgrade.key, name), value);
}
float DataManager::TimeToUpgrade(std::string_view name) const {
    return Store().GetFloat(Joined(timeToUpgrade.key, name), timeToUpgrade.def);
}
void DataManager::MultiplyFactor(std::string_view name, int value) {
    Store().SetInt(KeyFor(multiplyFactor.key, name), value);
}
int DataManager::MultiplyFactor(std::string_view name) const {
    return Store().GetInt(Joined(multiplyFactor.key, name), multiplyFactor.def);
}
void DataManager::SetBuildingOfflineEarningAmount(std::string_view buildingName, const Money& value) {
    // The joined key is a temporary that outlives the WriteMoney call, and the amount's text has a
    // separate buffer, so neither overwrites the other.
    WriteMoney(Joined(offlineEarningOf.key, buildingName), value);
}
Money DataManager::GetBuildingOfflineEarningAmount(std::string_view buildingName) const {
    // Unlike the other amounts, this one gives the caller no fallback: a building with nothing
    // stored reads as a default Money.
    return ReadMoney(Joined(offlineEarningOf.key, buildingName), Money());
}
void DataManager::SetBuildingOfflineGems(std::string_view buildingName, int gems) {
    Store().SetInt(Joined(offlineGemsOf.key, buildingName), gems);
}
int DataManager::GetBuildingOfflineGems(std::string_view buildingName) const {
    return Store().GetInt(Joined(offlineGemsOf.key, buildingName), offlineGemsOf.def);
}
