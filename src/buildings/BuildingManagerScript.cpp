/*
 * Runs the crew-side state of one building: indices, brick piles, trucks, golden effects and
 * doors. Awake claims the shared Instance and then numbers everything in the worker groups, and
 * the later calls rely on those numbers to find a unit or a pile. Bricks leave a pile one by one
 * through RemoveBrickFromStack, which calls the truck when the pile runs low, and GetBricks makes
 * the pile whole again. Look changes go through RefreshPiles, which works on the renderers cached
 * by WorkerGroupInit.
 */
#include "buildings/BuildingManagerScript.h"

#include "buildings/BuildingBricksScript.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/BuildingPathScript.h"
#include "buildings/BuildingUnitScript.h"
#include "buildings/DoorScript.h"
#include "buildings/PileVehicle.h"
#include "buildings/ReferenceManager.h"
#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace BuildingScripts {

BuildingManagerScript* BuildingManagerScript::Instance = nullptr;

BuildingManagerScript::~BuildingManagerScript() {
    // A duplicate destroyed by Awake also ends here, and must not clear the pointer to the manager
    // that stays.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void BuildingManagerScript::Awake() {
    // On the world map the landmark is only on show, so Instance is not claimed and no indices or
    // renderer lists are set up.
    if (Managers::BuildingOrderManager::flagIsWorldWindow) {
        return;
    }
    // The first manager wins. A second one destroys its own object and returns before it can
    // register its worker groups.
    if (Instance != nullptr && Instance != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    if (auto* refs = Managers::ReferenceManager::Instance) {
        refs->AddNewWorkerUnits(static_cast<int>(workerGroup.size()));
    }
    WorkerGroupInit();
}

void BuildingManagerScript::Start() {
    // The gameplay screen's SetBonusLocation(bonusPosition) is called here once the
    // screen exists.
}

// Writes each script's place in its vector back into the script. BuildingPathScript passes these
// two numbers to ReferenceManager when it registers its paths, so they must be set before its
// Start. Empty slots are skipped but still count: with slots A, null, B, the last gets index 2.
void BuildingManagerScript::WorkerGroupInit() {
    for (std::size_t g = 0; g < workerGroup.size(); ++g) {
        auto& group = workerGroup[g];
        const int gi = static_cast<int>(g);
        for (std::size_t u = 0; u < group.buildingBricks.size(); ++u) {
            if (auto* s = group.buildingBricks[u]) {
                s->UnitIndex = static_cast<int>(u);
                s->workerGroupIndex = gi;
            }
        }
        for (std::size_t u = 0; u < group.buildingPaths.size(); ++u) {
            if (auto* s = group.buildingPaths[u]) {
                s->UnitIndex = static_cast<int>(u);
                s->workerGroupIndex = gi;
            }
        }
        for (std::size_t u = 0; u < group.buildingUnits.size(); ++u) {
            if (auto* s = group.buildingUnits[u]) {
                s->UnitIndex = static_cast<int>(u);
                s->workerGroupIndex = gi;
            }
        }
        for (std::size_t i = 0; i < group.tempObjects.size(); ++i) {
            auto& pile = group.tempObjects[i];
            // Has to come before the test below, which reads pile.Vehicle.
            pile.AssignVehicle();
            if (pile.Vehicle != nullptr) {
                pile.Vehicle->index = static_cast<int>(i);
            }
            // Cleared first so that a second run does not list the same renderers twice. Pieces
            // without a renderer are left out, so positions here need not match those in
            // bricksStack.
            pile.listOfRenderer.clear();
            for (engine::GameObject* piece : pile.bricksStack) {
                if (auto* r = piece != nullptr ? piece->GetComponent<engine::MeshRenderer>() : nullptr) {
                    pile.listOfRenderer.push_back(r);
                }
            }
        }
    }
}

void BuildingManagerScript::AddEmployeeToUnit(Helpers::QueuedWorker* employeeScript, int unitIndex,
                                              int workerGroupIndex, bool value) {
    if (employeeScript == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(workerGroup.size())) {
        return;
    }
    auto& units = workerGroup[static_cast<std::size_t>(workerGroupIndex)].buildingUnits;
    if (unitIndex < 0 || unitIndex >= static_cast<int>(units.size()) ||
        units[static_cast<std::size_t>(unitIndex)] == nullptr) {
        return;
    }
    // The worker is told its unit and group before it enters the unit's queue. The checks above
    // come first, so a bad index leaves the worker untouched.
    employeeScript->JoinUnit(unitIndex, workerGroupIndex);
    units[static_cast<std::size_t>(unitIndex)]->AddToQueue(employeeScript, value);
}

// Turns a pile and group index into a pointer, or nullptr when either is out of range. The pointer
// leads into the tempObjects vector, so it must not be kept across a change of that vector's size.
Helpers::TempObjects* BuildingManagerScript::Pile(int index, int workerGroupIndex) {
    if (workerGroupIndex < 0 || workerGroupIndex >= static_cast<int>(workerGroup.size())) {
        return nullptr;
    }
    auto& piles = workerGroup[static_cast<std::size_t>(workerGroupIndex)].tempObjects;
    if (index < 0 || index >= static_cast<int>(piles.size())) {
        return nullptr;
    }
    return &piles[static_cast<std::size_t>(index)];
}

void BuildingManagerScript::RemoveBrickFromStack(int index, int workerGroupIndex) {
    Helpers::TempObjects* pile = Pile(index, workerGroupIndex);
    // A pile without pieces has nothing to hide and no counter to wrap.
    if (pile == nullptr || pile->bricksStack.empty()) {
        return;
    }
    const int pieces = static_cast<int>(pile->bricksStack.size());
    // brickCount is the position of the next piece to hide. A value outside the stack starts again
    // at the first piece, which keeps the access below in range.
    if (pile->brickCount < 0 || pile->brickCount >= pieces) {
        pile->brickCount = 0;
    }
    if (engine::GameObject* piece = pile->bricksStack[static_cast<std::size_t>(pile->brickCount)]) {
        piece->SetActive(false);
    }
    // Wraps to 0 after the last piece, so the counter stays a valid position even if no truck has
    // refilled the pile.
    pile->brickCount = (pile->brickCount + 1) % pieces;
    // Holds the counter of the pile that last lost a piece, not a sum over the piles.
    _brickCount = pile->brickCount;
    // With 100 pieces the limit is 70: taking the 71st leaves 29 standing and calls the truck. A
    // pile of fewer than 30 pieces calls it at every removal, since even a counter wrapped to 0 is
    // above the negative limit.
    if (pile->brickCount > pieces - pileReserve) {
        NeedMoreBricks(index, workerGroupIndex);
    }
}

void BuildingManagerScript::NeedMoreBricks(int index, int workerGroupIndex) {
    Helpers::TempObjects* pile = Pile(index, workerGroupIndex);
    if (pile == nullptr || pile->brickVehicle == nullptr) {
        return;
    }
    _isNeedMoreBricks = true;
    // Removals past the limit keep coming here while the truck is out, so one that is already
    // active is left alone.
    if (!pile->brickVehicle->ActiveSelf()) {
        pile->brickVehicle->SetActive(true);
    }
}

void BuildingManagerScript::GetBricks(int index, int workingGroupIndex) {
    Helpers::TempObjects* pile = Pile(index, workingGroupIndex);
    if (pile == nullptr) {
        return;
    }
    // Shows every piece, not just the hidden ones, then restarts the counter so that hiding begins
    // again at the first piece.
    for (engine::GameObject* piece : pile->bricksStack) {
        if (piece != nullptr) {
            piece->SetActive(true);
        }
    }
    pile->brickCount = 0;
    _isNeedMoreBricks = false;
}

void BuildingManagerScript::ShowWoodObjects() {
    for (auto& group : workerGroup) {
        for (auto& pile : group.tempObjects) {
            if (pile.brickStackParent != nullptr) {
                pile.brickStackParent->SetActive(false);
            }
            if (pile.woodStackParent != nullptr) {
                pile.woodStackParent->SetActive(true);
            }
        }
    }
}

// Regrows the pieces of a group's piles in a new material, then passes the material to their
// vehicles. Pieces hidden by RemoveBrickFromStack are restyled too but stay hidden, as active
// states are not touched.
void BuildingManagerScript::RefreshPiles(const engine::Material& mat, Managers::WorkingGroup& group) {
    const float width =
        Managers::WorkSite::Current != nullptr ? Managers::WorkSite::Current->BrickXSize : 1.0f;
    for (auto& pile : group.tempObjects) {
        for (engine::MeshRenderer* r : pile.listOfRenderer) {
            engine::Transform& t = r->transform();
            // A scale tween still running from an earlier refresh would fight the new one over the
            // same transform, so it is stopped before the scale is set to zero.
            engine::KillTweens(t, false);
            t.SetLocalScale(glm::vec3(0.0f));
            mat.ApplyTo(*r);
            // Only x follows the work site's brick width; y and z grow back to 1.
            engine::DoScale(t, glm::vec3(width, 1.0f, 1.0f), pileGrowSeconds)
                .SetEase(engine::Ease::OutBounce);
        }
        if (pile.Vehicle != nullptr) {
            pile.Vehicle->UpdateBrick(mat);
        }
    }
}

void BuildingManagerScript::UpdateBrick(const engine::Material& mat, int workerGroupIndex) {
    if (workerGroupIndex >= 0 && workerGroupIndex < static_cast<int>(workerGroup.size())) {
        RefreshPiles(mat, workerGroup[static_cast<std::size_t>(workerGroupIndex)]);
    }
}

void BuildingManagerScript::UpdateToGoldenBrick() {
    // The golden material belongs to the current work site, so without one the piles keep their
    // look.
    auto* gm = Managers::WorkSite::Current;
    if (gm == nullptr) {
        return;
    }
    for (auto& group : workerGroup) {
        RefreshPiles(gm->goldenBrickMaterial, group);
    }
}

void BuildingManagerScript::UpdateWaitInQueueTime(float time) {
    for (auto& group : workerGroup) {
        for (auto* unit : group.buildingUnits) {
            if (unit != nullptr) {
                unit->timeToComplete = time;
            }
        }
    }
}

void BuildingManagerScript::ShowGoldenEffect() {
    for (engine::GameObject* o : goldenEffect) {
        if (o != nullptr) {
            o->SetActive(true);
        }
    }
}

void BuildingManagerScript::HideGoldenEffect() {
    for (engine::GameObject* o : goldenEffect) {
        if (o != nullptr) {
            o->SetActive(false);
        }
    }
}

void BuildingManagerScript::OpenDoor() {
    for (DoorScript* d : doorScript) {
        if (d != nullptr) {
            d->OpenDoor();
        }
    }
    // Opening and closing both end in the same delayed step, which hides the temporary objects.
    Invoke("FinalizeBuilding", finalizeDelay, [this] { FinalizeBuilding(); });
}

void BuildingManagerScript::CloseDoor() {
    for (DoorScript* d : doorScript) {
        if (d != nullptr) {
            d->CloseDoor();
        }
    }
    Invoke("FinalizeBuilding", finalizeDelay, [this] { FinalizeBuilding(); });
}

void BuildingManagerScript::FinalizeBuilding() {
    // Hiding is harmless to repeat, so it does not matter if both door calls lead here.
    if (temporaryObjects != nullptr) {
        temporaryObjects->SetActive(false);
    }
}

} // namespace BuildingScripts
