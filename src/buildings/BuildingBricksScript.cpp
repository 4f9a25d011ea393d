/*
 * Moves a unit's brick, wood and mirror pieces from its landmark's lists into the current work
 * site's record for its working group, hiding each piece as it goes. The floor table sets the
 * order, and the position at which each marked floor begins is passed to the reference manager.
 * Start does this once for all lists and only then starts the work and adjusts the light. The work
 * site and the reference manager are shared globals that may be null, in which case the steps that
 * need them are skipped.
 */
#include "buildings/BuildingBricksScript.h"

#include "buildings/BuildingOrderManager.h"
#include "buildings/ReferenceManager.h"
#include "buildings/WorkSite.h"
#include "buildings/landmarks/LandmarkCatalogue.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "engine/World.h"

namespace BuildingScripts {

BuildingBricksScript::BuildingBricksScript() : BuildingBricksScript(LandmarkCatalogue::Get().Generic()) {}

// Only the layout's address is kept, so the layout must outlive the script. Creating an empty list
// for each name gives the asset reader its set of fields to look for.
BuildingBricksScript::BuildingBricksScript(const LandmarkLayout& layout) : _layout(&layout) {
    for (const std::string& name : layout.ListNames()) {
        lists[name];
    }
}

std::vector<Bricks>& BuildingBricksScript::List(std::string_view name) {
    auto it = lists.find(name);
    // An unknown name gets an empty list instead of an error. Adding to a std::map moves no other
    // entry, so list pointers handed out by Lists() stay valid.
    if (it == lists.end()) {
        it = lists.emplace(std::string(name), std::vector<Bricks>{}).first;
    }
    return it->second;
}

std::vector<BrickListEntry> BuildingBricksScript::Lists() {
    std::vector<BrickListEntry> out;
    for (const FloorRow& row : _layout->floors) {
        // Walls come right after their floor's own list and start no floor, so their bricks count
        // towards the floor just marked.
        out.push_back({row.list, &List(row.list), row.items != FloorRow::Items::Bricks, true});
        if (!row.walls.empty()) {
            out.push_back({row.walls, &List(row.walls), false, false});
        }
    }
    return out;
}

int BuildingBricksScript::FloorMarkCount() {
    int marks = 0;
    for (const auto& e : Lists()) {
        // Empty lists are left out because the Add methods return before marking a floor for them.
        // A floor with both bricks and walls counts once.
        marks += (e.isAddToList && !e.list->empty()) ? 1 : 0;
    }
    return marks;
}

void BuildingBricksScript::Start() {
    // While the world map is shown, nothing is registered, started or lit unless the layout allows
    // bricks there.
    if (!_layout->bricksOnWorldMap && Managers::BuildingOrderManager::flagIsWorldWindow) {
        return;
    }
    for (const auto& e : Lists()) {
        if (e.isDoorList) {
            AddToOtherList(*e.list, e.isAddToList);
        } else {
            AddBricksToList(*e.list, e.isAddToList);
        }
    }
    if (auto* gm = Managers::WorkSite::Current) {
        // Comes after the loop so that the record already holds the unit's pieces when work
        // starts.
        gm->StartWorking(_layout->startWorkingWithUnit ? UnitIndex : 0);
    }
    if (_layout->light) {
        lightSettings();
    }
}

void BuildingBricksScript::lightSettings() {
    engine::GameObject* lightObject = world().Find("Directional light");
    engine::Light* light = lightObject != nullptr ? lightObject->GetComponent<engine::Light>() : nullptr;
    if (light == nullptr || !_layout->light) {
        return;
    }
    const LightSettings& settings = *_layout->light;
    using Rotation = LightSettings::Rotation;
    // With this mode and no reference light, the whole adjustment is dropped, colour and shadow
    // included. The other modes still apply those and leave out only the turn.
    if (settings.rotation == Rotation::FromDirectionalLightWhenSet && directionalLight == nullptr) {
        return;
    }
    if (settings.rotation != Rotation::Keep && directionalLight != nullptr) {
        lightObject->transform().SetRotation(directionalLight->Rotation());
    }
    light->color = glm::vec3(settings.color);
    if (settings.shadowStrength) {
        light->shadowStrength = *settings.shadowStrength;
    }
}

void BuildingBricksScript::fogSettings() {
    if (!_layout->fog) {
        return;
    }
    const FogSettings& fog = *_layout->fog;
    auto* settings = world().GetSystem<engine::RenderSettings>();
    auto& render = settings != nullptr ? *settings : world().AddSystem<engine::RenderSettings>();
    render.fog = true;
    render.fogColor = glm::vec3(fog.color);
    render.fogStart = fog.start;
    render.fogEnd = fog.end;
    render.flareFadeSpeed = fog.flareFadeSpeed;
    render.flareStrength = fog.flareStrength;
}

void BuildingBricksScript::AddBricksToList(const std::vector<Bricks>& bricksList, bool isAddToList) {
    auto* gm = Managers::WorkSite::Current;
    if (bricksList.empty() || gm == nullptr) {
        return;
    }
    gm->AddNewUnitBricks(workerGroupIndex);
    // Checked after AddNewUnitBricks so that the test sees the record list as that call leaves it.
    if (workerGroupIndex < 0 || workerGroupIndex >= static_cast<int>(gm->bricks.size())) {
        return;
    }
    auto& record = gm->bricks[static_cast<std::size_t>(workerGroupIndex)];
    auto* refs = Managers::ReferenceManager::Instance;
    if (isAddToList && refs != nullptr) {
        // The mark is the brick count before this list is appended: if the first list holds 120
        // bricks, its floor starts at 0 and the next one at 120.
        refs->AddFloorIndex(workerGroupIndex, static_cast<int>(record.listOfBricks.size()));
    }
    for (const Bricks& batch : bricksList) {
        for (engine::GameObject* brick : batch.bricksList) {
            // A null piece still takes its place, because floor marks and batch sizes are counted
            // by position.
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
    auto* gm = Managers::WorkSite::Current;
    // Unlike AddBricksToList, this asks for no new record, so the group's record must already
    // exist or the list is skipped.
    if (doorList.empty() || gm == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(gm->bricks.size())) {
        return;
    }
    auto& record = gm->bricks[static_cast<std::size_t>(workerGroupIndex)];
    if (isAddToList && Managers::ReferenceManager::Instance != nullptr) {
        // Wood and mirror pieces are numbered after the bricks: with 300 bricks and 40 wood pieces
        // registered, the mirror floor starts at 340. Bricks added later would shift these
        // positions, so door lists belong at the end of the floor table.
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
