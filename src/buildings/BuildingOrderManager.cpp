/*
 * Answers which building comes at a given place in the order and how many workers it may have, and
 * holds the names, picture keys and descriptions of the buildings. The order and the limits are
 * comma-separated strings in Preferences; Entry parses them anew on each call, and nothing is
 * cached here. Awake claims the shared instance and fills the item table, while the static parsing
 * helpers work without an instance.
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
    // Only the instance that wins the claim fills the table, and items set beforehand are kept.
    if (engine::ClaimPersistentInstance(*this, Instance) && houseFillSprites.empty()) {
        houseFillSprites = DefaultItems();
    }
}

// Walks the list comma by comma, working on views so no text is copied. For "3, 7,x" index 1 gives
// 7, index 2 gives nothing because x is no number, and index 3 gives nothing because the list has
// ended.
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
            // from_chars stops at the first character it cannot use, so "12a" would pass as 12
            // without the check on `end`. A number too large for int comes back as an error code
            // and is refused too.
            auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
            if (ec != std::errc() || end != entry.data() + entry.size() || entry.empty()) {
                return std::nullopt;
            }
            return value;
        }
        // With no comma left the current entry was the last, so the index lies past the end.
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        start = comma + 1;
        ++at;
    }
}

// One more than the number of commas: "4,2,9" has two and gives 3. Entries are not parsed, so one
// that Entry would refuse still counts.
int BuildingOrderManager::EntryCount(std::string_view list) {
    int count = 1;
    for (char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

// The fallback 0 is also a number in the default table, so a caller cannot tell a missing entry
// from an explicit 0.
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

// Each row's number is its index in the result, so the size 19 has to cover the highest number,
// 18. A new row numbered 19 needs a larger vector, or it would be written past the end.
std::vector<ItemData> BuildingOrderManager::DefaultItems() {
    std::vector<ItemData> items(19);
    const struct {
        int number;
        const char* name;
        const char* info;
    } table[] = {
        {0, "Unknown Site", "A site not yet surveyed."},
        {1, "Harbour Lighthouse", "A round stone tower with a lantern room, the first job of every crew."},
        {2, "Stepped Pyramid", "Nine terraces of limestone climbing to a small temple on top."},
        {3, "Leaning Bell Tower", "Arcaded rings stacked into a slender tower with a bell chamber."},
        {4, "Old Windmill", "A brick mill on a tapering tower, crowned with a wooden cap and sails."},
        {5, "Marble Mausoleum", "A white tomb on a plinth with a great dome and four slim minarets."},
        {6, "Clock Tower", "A square tower with four clock faces under a steep spire."},
        {7, "Riverside Castle", "A walled keep with corner towers, battlements and a gatehouse."},
        {8, "Grand Arch", "A triumphal arch of dressed stone over a wide avenue."},
        {9, "Temple of the Sky", "Three round tiers of blue roofs on a white marble terrace."},
        {10, "Iron Lattice Tower", "Four legs of open ironwork joining into a tall needle."},
        {11, "Onion Dome Cathedral", "A cluster of bright domes on towers around a central spire."},
        {12, "Hilltop Citadel", "A colonnaded temple of the gods on a walled hill."},
        {13, "Opera House", "Shell-shaped roofs of white tiles on a broad harbour platform."},
        {14, "Palace of Domes", "A vast marble palace with a central dome, four towers and gardens."},
        {15, "Stone Circle", "Great standing stones in rings around an altar."},
        {16, "Royal Observatory", "A domed observatory on a terraced hill with a long gallery."},
        {17, "Great Gate", "A fortified city gate with twin towers and a roofed gallery."},
        {18, "Sky Pagoda", "Seven storeys of upturned eaves on a stone base."},
    };
    for (const auto& row : table) {
        // The picture key follows from the number: row 4 gets "houses/House-4".
        items[static_cast<std::size_t>(row.number)] =
            ItemData{row.name, "houses/House-" + std::to_string(row.number), row.info};
    }
    return items;
}

} // namespace Managers
