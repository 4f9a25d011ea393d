/*
 * Hands a unit's pieces to the game manager record picked by workerGroupIndex. Start walks Lists()
 * in order and hides what it registers; bricks go to one list of the record, wood and mirror
 * pieces to another. The order matters because a floor mark is taken from what the record holds
 * before that floor is added. StartWorking is called only after the walk, when the lists are in
 * place.
 */
#include "buildings/BuildingBricksScript.h"

#include "buildings/ReferenceManager.h"
#include "engine/GameObject.h"
#include "gameplay/GameManager.h"

namespace BuildingScripts {

std::vector<BrickListEntry> BuildingBricksScript::Fields() {
    return {Marked("baseBricks", baseBricks),    Marked("stairsBricks", stairsBricks),
            Marked("floorBricks", floorBricks),  Unmarked("wallsBricks", wallsBricks),
            Marked("roofBricks", roofBricks),    Door("windowsWood", windowsWood),
            Door("mirrorObjects", mirrorObjects)};
}

std::vector<BrickListEntry> BuildingBricksScript::Lists() {
    return Fields();
}

// With the lists of this class, walls carry no mark, so filled base, walls and roof lists and
// empty others give 2.
int BuildingBricksScript::FloorMarkCount() {
    int marks = 0;
    for (const auto& e : Lists()) {
        marks += (e.isAddToList && !e.list->empty()) ? 1 : 0;
    }
    return marks;
}

void BuildingBricksScript::Start() {
    for (const auto& e : Lists()) {
        if (e.isDoorList) {
            AddToOtherList(*e.list, e.isAddToList);
        } else {
            AddBricksToList(*e.list, e.isAddToList);
        }
    }
    if (auto* gm = Managers::GameManager::Instance) {
        gm->StartWorking(0);
    }
}

void BuildingBricksScript::AddBricksToList(const std::vector<Bricks>& bricksList, bool isAddToList) {
    auto* gm = Managers::GameManager::Instance;
    if (bricksList.empty() || gm == nullptr) {
        return;
    }
    // The range check comes after this call and uses the size bricks has by then.
    gm->AddNewUnitBricks(workerGroupIndex);
    if (workerGroupIndex < 0 || workerGroupIndex >= static_cast<int>(gm->bricks.size())) {
        return;
    }
    auto& record = gm->bricks[static_cast<std::size_t>(workerGroupIndex)];
    auto* refs = Managers::ReferenceManager::Instance;
    // Taken before the bricks are added: if the record starts empty and the base has 40 bricks,
    // the base is marked at 0 and the stairs at 40.
    if (isAddToList && refs != nullptr) {
        refs->AddFloorIndex(workerGroupIndex, static_cast<int>(record.listOfBricks.size()));
    }
    for (const Bricks& batch : bricksList) {
        for (engine::GameObject* brick : batch.bricksList) {
            // Null entries are kept so that positions still agree with the batch sizes stored
            // below.
            record.listOfBricks.push_back(brick);
            if (brick != nullptr) {
                brick->SetActive(false);
            }
        }
        if (refs != nullptr && workerGroupIndex < static_cast<int>(refs->buildingReferenceScript.size())) {
            refs->buildingReferenceScript[static_cast<std::size_t>(workerGroupIndex)].indexList.push_back(
                static_cast<std::int32_t>(batch.bricksList.size()));
        }
    }
}

void BuildingBricksScript::AddToOtherList(const std::vector<Bricks>& doorList, bool isAddToList) {
    auto* gm = Managers::GameManager::Instance;
    // Unlike AddBricksToList, this requests no unit, so the group's record must already exist or
    // the list is skipped.
    if (doorList.empty() || gm == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(gm->bricks.size())) {
        return;
    }
    auto& record = gm->bricks[static_cast<std::size_t>(workerGroupIndex)];
    if (isAddToList && Managers::ReferenceManager::Instance != nullptr) {
        Managers::ReferenceManager::Instance->AddFloorIndex(workerGroupIndex, record.ItemCount());
    }
    for (const Bricks& batch : doorList) {
        for (engine::GameObject* item : batch.bricksList) {
            record.listOfDoorAndWindows.push_back(item);
            if (item != nullptr) {
                item->SetActive(false);
            }
        }
    }
}

} // namespace BuildingScripts
