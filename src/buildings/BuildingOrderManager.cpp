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
    if (engine::ClaimPersistentInstance(*this, Instance) && houseFillSprites.empty()) {
        houseFillSprites = DefaultItems();
    }
}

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
    int count = 1;
    for (char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

int BuildingOrderManager::getMyBuildingNumber(int workingIndex) const {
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

std::vector<ItemData> BuildingOrderManager::DefaultItems() {
    std::vector<ItemData> items(19);
    const struct {
        int number;
        const char* name;
        const char* info;
    } table[] = {
        {0, "Unknown Site", "A site not yet surveyed."},
        {1, "Village School", "A red-brick schoolhouse with a gabled roof and a bell turret over the door."},
        {2, "Windmill", "An eight-sided brick mill with a wooden cap and four great sails."},
        {3, "Leaning Tower of Pisa",
         "A white marble bell tower of six arcaded galleries, leaning as it rises."},
        {4, "Chichen Itza",
         "A stepped pyramid of nine terraces with a stair on every side and a temple on top."},
        {5, "Mosque of Six Minarets",
         "A prayer hall under a great dome and four half domes, ringed by six minarets."},
        {6, "Skyline Tower",
         "A granite-footed tower of steel and glass rising in three setbacks to a spire."},
        {7, "Temple in the Mist",
         "Four flights of stairs up a terraced rock to a lacquered hall under triple roofs."},
        {8, "Little Taj", "A small white tomb on a red plinth under one bulb dome."},
        {9, "Temple of Heaven", "A round red hall under three blue roofs on a three-tiered marble terrace."},
        {10, "Iron Lattice Tower", "Four legs of open ironwork joining into a tall needle."},
        {11, "Onion Dome Cathedral", "A cluster of bright domes on towers around a central spire."},
        {12, "Parthenon", "A marble temple on three steps, ringed by columns under a pedimented roof."},
        {13, "Sydney Opera House",
         "Two rows of white tiled shells with glass fronts on a pink granite podium."},
        {14, "Taj Mahal", "A white marble tomb with a great bulb dome, four small domes and four minarets."},
        {15, "Stone Circle", "Great standing stones in rings around an altar."},
        {16, "Eiffel Tower", "Four iron legs joined by great arches, two platforms and a needle-thin top."},
        {17, "Saint Basil's Cathedral",
         "A tent-roofed tower among eight chapels crowned with striped onion domes."},
        {18, "London Clock Tower",
         "A tall stone tower with four clock faces, a belfry and a steep spire beside the palace."},
    };
    for (const auto& row : table) {
        items[static_cast<std::size_t>(row.number)] =
            ItemData{row.name, "houses/House-" + std::to_string(row.number), row.info};
    }
    return items;
}

} // namespace Managers
