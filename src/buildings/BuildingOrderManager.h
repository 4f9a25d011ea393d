#pragma once

#include "buildings/ItemData.h"
#include "engine/Behaviour.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Managers {

// Which landmark is the n-th to build and how many workers it may have, from the
// tunable settings. Lives for the whole game.
class BuildingOrderManager : public engine::Behaviour {
public:
    static BuildingOrderManager* Instance;
    // Set while the world map shows a landmark: building start-up is skipped then.
    static bool flagIsWorldWindow;

    ~BuildingOrderManager() override;
    void Awake() override;

    // One per building number; index = building number. Filled by the scene from the
    // building assets' titles and descriptions (LandmarkTexts).
    std::vector<ItemData> houseFillSprites;
    // The entry of a building number; nullptr when no asset of that number was found.
    const ItemData* Item(int buildingNumber) const;

    // 0 for an index past the order or an entry that is not a decimal integer.
    int getMyBuildingNumber(int workingIndex) const;
    int getMyMaxWorkerNumber(int workingIndex) const;
    int getTotalBuildingsCount() const;

    // Entry `index` of a comma-separated list of decimal integers.
    static std::optional<int> Entry(std::string_view list, int index);
    static int EntryCount(std::string_view list);
};

} // namespace Managers
