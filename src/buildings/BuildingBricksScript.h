#pragma once

#include "buildings/landmarks/LandmarkLayout.h"
#include "buildings/scripts/Bricks.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace BuildingScripts {

// One brick list in the order a bricks script registers it.
struct BrickListEntry {
    std::string name;
    std::vector<Bricks>* list = nullptr;
    bool isDoorList = false; // wood or mirror pieces, laid after every brick
    bool isAddToList = true; // starts a floor
};

// Registers one unit's bricks with the game manager on its first frame, in the order
// of its landmark's floor table (the generic house when none is given), then starts
// work and sets the scene's light as the landmark asks.
class BuildingBricksScript : public engine::Behaviour {
public:
    BuildingBricksScript();
    explicit BuildingBricksScript(const LandmarkLayout& layout);

    std::int32_t UnitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    // Every brick list of the landmark by field name ("baseBricks", "floor_7Bricks").
    std::map<std::string, std::vector<Bricks>, std::less<>> lists;
    // Whose rotation the scene's light takes, on the landmarks that turn the light.
    engine::Transform* directionalLight = nullptr;

    const LandmarkLayout& Layout() const { return *_layout; }
    std::vector<Bricks>& List(std::string_view name);

    void Start() override;

    void AddBricksToList(const std::vector<Bricks>& bricksList, bool isAddToList);
    void AddToOtherList(const std::vector<Bricks>& doorList, bool isAddToList);

    // The lists in registration order.
    std::vector<BrickListEntry> Lists();
    // Floors this script will mark: its floor-marked lists that are not empty.
    int FloorMarkCount();

    // The landmark's light: colour, shadow strength and turn of "Directional light".
    void lightSettings();
    // The landmark's linear fog and flare, where it has them. Nothing calls it in play.
    void fogSettings();

private:
    const LandmarkLayout* _layout;
};

} // namespace BuildingScripts
