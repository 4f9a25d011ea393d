/*
 * Reads the build order and the worker limits out of comma-separated settings strings. The getters
 * fetch the string from Preferences on each call and let Entry pick one number from it, so nothing
 * is cached here and a changed setting shows at the next call. Item then turns a building number
 * into its texts. The object claims a persistent Instance in Awake and releases it when destroyed.
 */
#include "buildings/BuildingOrderManager.h"

#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"

#include <charconv>
#include <string>

namespace Managers {

BuildingOrderManager* BuildingOrderManager::Instance = nullptr;
bool BuildingOrderManager::flagIsWorldWindow = false;

BuildingOrderManager::~BuildingOrderManager() {
    engine::ReleaseInstance(*this, Instance);
}

void BuildingOrderManager::Awake() {
    engine::ClaimPersistentInstance(*this, Instance);
}

// Walks the list comma by comma until it reaches the wanted entry. For "3, 7,x", index 1 gives 7,
// while index 2 (not a number) and index 3 (past the end) both give nullopt.
std::optional<int> BuildingOrderManager::Entry(std::string_view list, int index) {
    if (index < 0) {
        return std::nullopt;
    }
    int at = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = list.find(',', start);
        std::string_view entry =
            list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (at == index) {
            // Surrounding spaces are tolerated, as a decimal reader of the settings file would.
            while (!entry.empty() && entry.front() == ' ') {
                entry.remove_prefix(1);
            }
            while (!entry.empty() && entry.back() == ' ') {
                entry.remove_suffix(1);
            }
            int value = 0;
            auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
            // The end check rejects trailing characters such as "12a"; the error code covers
            // overflow and text that does not start with a number.
            if (ec != std::errc() || end != entry.data() + entry.size() || entry.empty()) {
                return std::nullopt;
            }
            return value;
        }
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        start = comma + 1;
        ++at;
    }
}

int BuildingOrderManager::EntryCount(std::string_view list) {
    // Counts commas plus one, so "4,5,6" gives 3 and an empty list still gives 1.
    int count = 1;
    for (char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

int BuildingOrderManager::getMyBuildingNumber(int workingIndex) const {
    // A fallback of 0 looks the same to the caller as an entry that really is 0.
    return Entry(Preferences::Instance().Building_order(), workingIndex).value_or(0);
}

int BuildingOrderManager::getMyMaxWorkerNumber(int workingIndex) const {
    int value = Entry(Preferences::Instance().Max_worker_order(), workingIndex).value_or(0);
    engine::EngineLog().Info("My Max Worker " + std::to_string(value));
    return value;
}

int BuildingOrderManager::getTotalBuildingsCount() const {
    int count = EntryCount(Preferences::Instance().Building_order());
    engine::EngineLog().Info("Total building are " + std::to_string(count));
    return count;
}

const ItemData* BuildingOrderManager::Item(int buildingNumber) const {
    if (buildingNumber < 0 || static_cast<std::size_t>(buildingNumber) >= houseFillSprites.size()) {
        return nullptr;
    }
    const ItemData& item = houseFillSprites[static_cast<std::size_t>(buildingNumber)];
    // An entry with an empty name marks a number for which no asset was found.
    return item.myName.empty() ? nullptr : &item;
}

} // namespace Managers
