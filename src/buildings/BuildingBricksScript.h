#pragma once

#include "buildings/scripts/Bricks.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace BuildingScripts {

// One brick list in the order a bricks script registers it.
struct BrickListEntry {
    std::string name;
    std::vector<Bricks>* list = nullptr;
    bool isDoorList = false; // wood or mirror pieces, laid after every brick
    bool isAddToList = true; // starts a floor
};

// Registers one unit's bricks with the game manager on its first frame. Each layer of
// buildings adds lists and replaces the registration order (Lists).
class BuildingBricksScript : public engine::Behaviour {
public:
    std::int32_t UnitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    std::vector<Bricks> baseBricks;
    std::vector<Bricks> stairsBricks;
    std::vector<Bricks> floorBricks;
    std::vector<Bricks> wallsBricks;
    std::vector<Bricks> roofBricks;
    std::vector<Bricks> windowsWood;
    std::vector<Bricks> mirrorObjects;

    void Start() override;

    void AddBricksToList(const std::vector<Bricks>& bricksList, bool isAddToList);
    void AddToOtherList(const std::vector<Bricks>& doorList, bool isAddToList);

    // The lists in registration order.
    virtual std::vector<BrickListEntry> Lists();
    // Every list this script has, by field name (for reading assets).
    virtual std::vector<BrickListEntry> Fields();
    // Floors this script will mark: its floor-marked lists that are not empty.
    int FloorMarkCount();

protected:
    static BrickListEntry Marked(std::string name, std::vector<Bricks>& list) {
        return {std::move(name), &list, false, true};
    }
    static BrickListEntry Unmarked(std::string name, std::vector<Bricks>& list) {
        return {std::move(name), &list, false, false};
    }
    static BrickListEntry Door(std::string name, std::vector<Bricks>& list) {
        return {std::move(name), &list, true, true};
    }
};

} // namespace BuildingScripts
