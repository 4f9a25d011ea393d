/*
 * Drives one worker through its round, as a state machine stepped once per frame in LateUpdate.
 * The unit's queue sends the worker off through ReadyToMoveTowardTarget; it then walks
 * ForwardPath, places its item, leaves by the exit point and rejoins the queue along BackwardPath.
 * When the site has no further item for it, it walks into the building instead and is switched
 * off. _currentIndex is shared by all these walks and counts up along ForwardPath but down along
 * BackwardPath, so whoever changes the state or swaps a path must leave it fitting the new one.
 */
#include "workers/EmployeeScript.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/BuildingPathScript.h"
#include "buildings/BuildingUnitScript.h"
#include "buildings/ReferenceManager.h"
#include "buildings/WorkSite.h"
#include "economy/DataManager.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "workers/BrickMovementScript.h"
#include "workers/CrewEffects.h"
#include "workers/EmployeeSpawner.h"
#include "workers/StepTowards.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Helpers {

namespace {
// Needs a current work site, as the pointer is not checked here. LateUpdate returns early without
// one, which covers the movement steps it calls.
Managers::WorkSite& Game() {
    return *Managers::WorkSite::Current;
}

// Accepts null, so a worker may lack any of its items or effects, and touches the object only when
// its state really changes.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}
} // namespace

void EmployeeScript::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
    if (_animator != nullptr) {
        // Both parameters exist from the start (unset reads as false), so a worker's
        // first trip adds nothing to its animator.
        _animator->SetBool(Walk, _animator->GetBool(Walk));
        _animator->SetBool(WithObject, _animator->GetBool(WithObject));
    }
    _coll = gameObject().GetComponent<engine::Collider>();
    if (_coll != nullptr) {
        _coll->SetEnabled(false); // until its place is the head of a queue
    }
    if (brickObject != nullptr) {
        _brickMaterial = brickObject->GetComponent<engine::MeshRenderer>();
        // Kept once, because each width change multiplies this scale and not the current one. With
        // an authored width of 0.5 and a BrickXSize of 2 the result is 1.0 however often it is
        // applied.
        _brickScale = brickObject->transform().LocalScale();
    }
}

// Pointers to the worker's own items and effects belong in this list, so that a clone switches its
// own parts and not those of the worker it was copied from. The animator, collider and brick
// renderer are not listed, since Awake looks them up.
void EmployeeScript::OnCloned(const engine::CloneMap& map) {
    brickObject = map.Remap(brickObject);
    woodObject = map.Remap(woodObject);
    mirrorObject = map.Remap(mirrorObject);
    trailEffect = map.Remap(trailEffect);
    fireEffect = map.Remap(fireEffect);
    coinParticles = map.Remap(coinParticles);
    goldenBrickEffect = map.Remap(goldenBrickEffect);
}

// Null when there is no manager or when either index is out of range, so callers test the result
// before using it.
BuildingScripts::BuildingUnitScript* EmployeeScript::Unit() const {
    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    if (manager == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(manager->workerGroup.size())) {
        return nullptr;
    }
    const auto& units = manager->workerGroup[static_cast<std::size_t>(workerGroupIndex)].buildingUnits;
    return unitIndex >= 0 && unitIndex < static_cast<int>(units.size())
               ? units[static_cast<std::size_t>(unitIndex)]
               : nullptr;
}

// Returns a view into the registry's own list, not a copy, so it should be used at once and not
// stored.
std::span<const Managers::FloorPath> EmployeeScript::UnitFloorPaths() const {
    auto* registry = Managers::ReferenceManager::Instance;
    if (registry == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(registry->buildingReferenceScript.size())) {
        return {};
    }
    const auto& units =
        registry->buildingReferenceScript[static_cast<std::size_t>(workerGroupIndex)].buildingPath;
    if (unitIndex < 0 || unitIndex >= static_cast<int>(units.size())) {
        return {};
    }
    return units[static_cast<std::size_t>(unitIndex)].buildingPath;
}

// The floor comes from the site's entry for this worker's group, so the answer can change between
// two calls within one trip. Null covers a missing registry or site and any index out of range.
const Managers::FloorPath* EmployeeScript::CurrentFloorPath() const {
    auto* registry = Managers::ReferenceManager::Instance;
    auto* gm = Managers::WorkSite::Current;
    if (registry == nullptr || gm == nullptr || workerGroupIndex < 0 ||
        workerGroupIndex >= static_cast<int>(registry->buildingReferenceScript.size()) ||
        workerGroupIndex >= static_cast<int>(gm->bricks.size())) {
        return nullptr;
    }
    const auto& units =
        registry->buildingReferenceScript[static_cast<std::size_t>(workerGroupIndex)].buildingPath;
    if (unitIndex < 0 || unitIndex >= static_cast<int>(units.size())) {
        return nullptr;
    }
    const auto& floors = units[static_cast<std::size_t>(unitIndex)].buildingPath;
    const int floor = gm->bricks[static_cast<std::size_t>(workerGroupIndex)].currentFloorIndex;
    return floor >= 0 && floor < static_cast<int>(floors.size()) ? &floors[static_cast<std::size_t>(floor)]
                                                                 : nullptr;
}

// The worker keeps its own lists of waypoints, so a trip under way is not disturbed when the group
// moves to another floor. _isRotate and _brickPlaceDistance are not taken here;
// ReadyToMoveTowardTarget sets them.
void EmployeeScript::TakePaths(const Managers::FloorPath& path) {
    // Room for the longest path of any floor of the unit, taken the first time a path
    // does not fit: a copy within the capacity allocates nothing, so the crew's trips
    // stop allocating as the landmark climbs.
    if (ForwardPath.capacity() < path.pathTowardsBuilding.size() ||
        BackwardPath.capacity() < path.pathTowardsBricksFromBuilding.size()) {
        std::size_t forward = path.pathTowardsBuilding.size();
        std::size_t backward = path.pathTowardsBricksFromBuilding.size();
        for (const Managers::FloorPath& floor : UnitFloorPaths()) {
            forward = std::max(forward, floor.pathTowardsBuilding.size());
            backward = std::max(backward, floor.pathTowardsBricksFromBuilding.size());
        }
        // If this floor's path has 6 points and the unit's longest has 9, room for 9 is taken now.
        // Starting the maximum from the given path keeps this right even when the unit's list is
        // empty.
        ForwardPath.reserve(forward);
        BackwardPath.reserve(backward);
    }
    ForwardPath = path.pathTowardsBuilding;
    BackwardPath = path.pathTowardsBricksFromBuilding;
    ExitPoint = path.exitPoint;
    EmployeeHeight = path.employeeFloorPosition;
}

void EmployeeScript::ReadyToMoveTowardTarget() {
    // The trip keeps the path of the floor current before the request, so the first
    // item of a new floor is carried along the previous floor's path.
    if (const Managers::FloorPath* path = CurrentFloorPath()) {
        TakePaths(*path);
        _isRotate = path->isPathRotate;
        _brickPlaceDistance = path->brickPlaceDistance;
    }
    // Must be reset before the request below: without an item MoveInHouse swaps in the path into
    // the building, and the walk along it starts from this index.
    _currentIndex = 0;

    Managers::WorkSite& gm = Game();
    _targetObject = gm.GetCurrentBrick(workerGroupIndex);
    if (_targetObject == nullptr) {
        MoveInHouse();
        return;
    }
    WalkWithObject();
    // While golden bricks are in use the update stays pending, because IsMaterialUpdate is cleared
    // only inside this branch. The first ordinary trip afterwards applies the material and width.
    if (!gm.UseGoldenBrick() && IsMaterialUpdate) {
        if (_brickMaterial != nullptr) {
            gm.tempBrickMaterial.ApplyTo(*_brickMaterial);
        }
        if (brickObject != nullptr) {
            // The width class scales the carried brick's authored size, not a unit cube.
            brickObject->transform().SetLocalScale({_brickScale.x * gm.BrickXSize, _brickScale.y, _brickScale.z});
        }
        IsMaterialUpdate = false;
    }

    auto* particles = CrewEffects::Current;
    // Looked up again because the request above may have moved the group to a new floor. The item
    // shown then suits the new floor, although the path was taken from the old one.
    if (const Managers::FloorPath* now = CurrentFloorPath()) {
        if (now->isBrick) {
            Show(brickObject, true);
            _tempBrick = particles != nullptr ? particles->GetBrickParticle() : nullptr;
            if (_tempBrick != nullptr) {
                _tempBrick->SetMaterial(gm.tempBrickMaterial);
            }
        } else if (now->isWood) {
            Show(woodObject, true);
            _tempBrick = particles != nullptr ? particles->GetWoodParticle() : nullptr;
        } else if (now->isMirror) {
            Show(mirrorObject, true);
            _tempBrick = particles != nullptr ? particles->GetMirrorParticle() : nullptr;
        }
    }
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->RemoveBrickFromStack(unitIndex, workerGroupIndex);
    }
    Show(goldenBrickEffect, gm.UseGoldenBrick());
    employeeState = Managers::State::Forward;
}

void EmployeeScript::MoveInHouse() {
    auto* manager = BuildingScripts::BuildingManagerScript::Instance;
    if (manager != nullptr && workerGroupIndex >= 0 &&
        workerGroupIndex < static_cast<int>(manager->workerGroup.size())) {
        const auto& paths = manager->workerGroup[static_cast<std::size_t>(workerGroupIndex)].buildingPaths;
        if (unitIndex >= 0 && unitIndex < static_cast<int>(paths.size()) &&
            paths[static_cast<std::size_t>(unitIndex)] != nullptr) {
            // ForwardPath is reused for the way into the building; state None is what makes
            // LateUpdate follow it with MoveInsideTheHouse. If the unit has no such path, the
            // previous one stays.
            ForwardPath = paths[static_cast<std::size_t>(unitIndex)]->pathTowardsInsideBuilding;
        }
    }
    employeeState = Managers::State::None;
}

void EmployeeScript::ArmHeadMarker() {
    // Only a worker whose place is the head can reach the head marker, so the collider
    // is switched on then: the marker is touched at the same moment, and the hundreds
    // waiting further back cost the trigger checks nothing.
    if (_headMarkerArmed && _targetIndex == 0 && _coll != nullptr) {
        _coll->SetEnabled(true);
        _headMarkerArmed = false;
    }
}

void EmployeeScript::UpdatePositionInQueue(int index) {
    _targetIndex = index;
    ArmHeadMarker();
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(BackwardPath.size())) {
        RotateTowardsTarget(BackwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    }
}

void EmployeeScript::UpdatePositionInQueue(int index, int targetIndex, bool changeDirection) {
    // The turn uses the waypoint held so far, before targetIndex replaces it.
    if (changeDirection && _currentIndex >= 0 && _currentIndex < static_cast<int>(BackwardPath.size())) {
        RotateTowardsTarget(BackwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    }
    _currentIndex = targetIndex;
    _targetIndex = index;
    ArmHeadMarker();
}

void EmployeeScript::RotateTowardsTarget(const glm::vec3& target) {
    // Walking to a spot turns towards it every frame; a turn already heading there
    // carries on instead of starting again, which looks the same and costs nothing.
    if (target + glm::vec3(0.001f) == _tempRotation) {
        return;
    }
    _tempRotation = target + glm::vec3(0.001f);
    const float factor = Managers::WorkSite::Current != nullptr ? Game().boostFactor : 1.0f;
    engine::Transform& t = transform();
    glm::vec3 level = _tempRotation;
    level.y = t.Position().y; // turn about the vertical axis only
    const glm::quat from = t.Rotation();
    glm::quat look;
    _turnFrom = from;
    // Where a look would leave it (set rotations are normalised); standing on the spot, it keeps facing.
    _turnTo = t.LookRotation(level, look) ? (t.Parent() != nullptr ? t.Parent()->Rotation() *
                                                                         glm::normalize(glm::inverse(t.Parent()->Rotation()) * look)
                                                                   : glm::normalize(look))
                                          : from;
    // A boost shortens the turn: at factor 2 it takes 0.05 seconds instead of 0.1. A factor of
    // zero or less counts as 1, which avoids dividing by zero.
    _turnDuration = turnSeconds / (factor > 0.0f ? factor : 1.0f);
    _turnElapsed = 0.0f;
    // A turn asked for in the LateUpdate pass starts moving next frame, one asked for in
    // Update this frame, as the frame's tween pass lies between the two.
    const engine::Time& time = world().time();
    _turnFrame = time.inLateUpdate ? time.frameCount : -1;
    _turning = true;
}

void EmployeeScript::AdvanceTurn() {
    if (!_turning) {
        return;
    }
    const engine::Time& time = world().time();
    // Another object's LateUpdate can ask this worker to turn before its own runs in the same
    // frame. Such a turn waits here until the next frame.
    if (_turnFrame == time.frameCount) {
        return;
    }
    _turnElapsed += time.deltaTime;
    if (_turnDuration <= 0.0f || _turnElapsed >= _turnDuration) {
        EndTurn();
        return;
    }
    // The angle grows evenly with time: 0.05 seconds into a turn of 0.1 the worker faces halfway
    // between the two rotations.
    transform().SetRotation(glm::slerp(_turnFrom, _turnTo, _turnElapsed / _turnDuration));
}

void EmployeeScript::EndTurn() {
    transform().SetRotation(glm::slerp(_turnFrom, _turnTo, 1.0f));
    _turning = false;
}

void EmployeeScript::OnDisable() {
    // A worker put away mid-turn is found facing where it was turning to.
    if (_turning) {
        EndTurn();
    }
}

void EmployeeScript::SimpleWalk() {
    if (_animator != nullptr) {
        _animator->SetBool(Walk, true);
        _animator->SetBool(WithObject, false);
    }
}

void EmployeeScript::WalkWithObject() {
    if (_animator != nullptr) {
        _animator->SetBool(Walk, false);
        _animator->SetBool(WithObject, true);
    }
}

void EmployeeScript::PlayCoinParticles() {
    Show(coinParticles, true);
    Invoke("HideParticles", coinSeconds, [this] { HideParticles(); });
}

void EmployeeScript::HideParticles() {
    Show(coinParticles, false);
}

void EmployeeScript::UpdateBrickToGoldenBrick() {
    auto* gm = Managers::WorkSite::Current;
    if (gm != nullptr && gm->UseGoldenBrick() && _brickMaterial != nullptr) {
        gm->goldenBrickMaterial.ApplyTo(*_brickMaterial);
    }
}

bool EmployeeScript::StepTo(const glm::vec3& target) {
    return StepTowards(transform(), target, world().time().deltaTime * Game().CurrentSpeed);
}

void EmployeeScript::LateUpdate() {
    if (Managers::WorkSite::Current == nullptr) {
        return;
    }
    // Runs before the movement step, so a turn requested by that step begins in the next frame.
    AdvanceTurn();
    // One step runs per frame; a state set inside it is acted on in the next frame.
    switch (employeeState) {
    case Managers::State::Forward:
        MoveTowardsBuilding();
        break;
    case Managers::State::Backward:
        MoveInQueue();
        break;
    case Managers::State::BrickPlacing:
        MoveToPlaceBrick();
        break;
    case Managers::State::Exit:
        MoveToExit();
        break;
    case Managers::State::None:
        MoveInsideTheHouse();
        break;
    default:
        engine::CrashLog().Error("Exception occur at EmployeeScript state " +
                                 std::to_string(static_cast<int>(employeeState)) + " is out of range");
        return;
    }
    const Managers::WorkSite& gm = Game();
    // Only this worker switches its effects and sets its animation speed, so they are
    // touched when the wanted state changes, not read back from every object each frame.
    const bool fire = gm.TempBooster();
    // The initial -1 equals neither 0 nor 1, so the first pass always sets the effect.
    if (_fireShown != static_cast<int>(fire)) {
        Show(fireEffect, fire);
        _fireShown = fire;
    }
    const bool trail = gm.IsTap || gm.IsBoostEnable;
    if (_trailShown != static_cast<int>(trail)) {
        Show(trailEffect, trail);
        _trailShown = trail;
    }
    // NaN compares unequal to every number, so the first pass always writes the speed.
    if (_animator != nullptr && _animatorSpeed != gm.boostFactor) {
        _animator->speed = gm.boostFactor;
        _animatorSpeed = gm.boostFactor;
    }
}

void EmployeeScript::MoveTowardsBuilding() {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(ForwardPath.size())) {
        if (_isRotate) {
            BeginExit();
        } else {
            employeeState = Managers::State::BrickPlacing;
        }
        return;
    }
    const bool reached = StepTo(ForwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    const Managers::WorkSite& gm = Game();
    // With the building complete and no item to place, the worker stops advancing along the path
    // once it gets to the current waypoint.
    if (gm.IsBuildingCompleted() && _targetObject == nullptr) {
        return;
    }
    if (_isRotate) {
        if (_targetObject == nullptr) {
            return;
        }
        // On a rotating path the item is placed in passing, as soon as the worker is near enough:
        // with a distance of 3, at 2.9 units away. The worker then walks the path to its end, and
        // the flag prevents a second placement.
        if (!_canPlaceBrickWhileRotate &&
            glm::length(transform().Position() - _targetObject->transform().Position()) <=
                _brickPlaceDistance) {
            PlaceBrick();
            _canPlaceBrickWhileRotate = true;
        }
    }
    if (!reached) {
        return;
    }
    if (_currentIndex + 1 < static_cast<int>(ForwardPath.size())) {
        ++_currentIndex;
        RotateTowardsTarget(ForwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
        return;
    }
    if (_isRotate) {
        // The path may never come within range of the item, so it is placed at the last waypoint
        // at the latest.
        if (!_canPlaceBrickWhileRotate) {
            PlaceBrick();
            _canPlaceBrickWhileRotate = true;
        }
        BeginExit();
    } else {
        employeeState = Managers::State::BrickPlacing;
    }
}

void EmployeeScript::MoveToPlaceBrick() {
    if (_targetObject == nullptr) {
        return;
    }
    const glm::vec3 item = _targetObject->transform().Position();
    const float height = EmployeeHeight != nullptr ? EmployeeHeight->Position().y : transform().Position().y;
    // The worker heads for the item's x and z at the height of the floor it stands on, so it does
    // not climb or sink to the item itself. Without a floor marker it keeps its present height.
    _pos = {item.x, height, item.z};
    StepTo(_pos);
    RotateTowardsTarget(_pos);
    if (glm::length(transform().Position() - _pos) <= placeReach) {
        PlaceBrick();
    }
}

void EmployeeScript::PlaceBrick() {
    // The thrown piece starts from the carried brick with the rotation and scale of the item it
    // stands for, and is then handed the item and its position.
    if (_tempBrick != nullptr && _targetObject != nullptr) {
        engine::Transform& piece = _tempBrick->transform();
        const engine::Transform& item = _targetObject->transform();
        piece.SetRotation(item.Rotation());
        piece.SetLocalScale(item.LocalScale());
        piece.SetPosition(brickObject != nullptr ? brickObject->transform().Position()
                                                 : transform().Position());
        _tempBrick->SetBrickPosition(_targetObject, item.Position());
    } else if (_targetObject != nullptr) {
        _targetObject->SetActive(true); // no piece to throw: the item appears at once
    }
    // A rotating path still has waypoints ahead, so there MoveTowardsBuilding starts the exit at
    // the end of the path.
    if (!_isRotate) {
        BeginExit();
    }
    Show(brickObject, false);
    Show(woodObject, false);
    Show(mirrorObject, false);
    SimpleWalk();
    // Runs once per placement, whether a piece was thrown or the item appeared at once.
    Game().UpdateMoney();
}

void EmployeeScript::BeginExit() {
    employeeState = Managers::State::Exit;
    // A worker up on a floor goes back down the way it came (path and ramp) rather
    // than straight through the air; one on the ground walks straight to the exit.
    const int last = static_cast<int>(ForwardPath.size()) - 1;
    const bool up = ExitPoint != nullptr && last >= 0 &&
                    transform().Position().y > ExitPoint->Position().y + exitStep;
    // A worker 3 units above the exit at the end of a 5-point path starts down from index 4; one
    // only 0.4 above it gets -1. The clamp keeps the index inside the path even if _currentIndex
    // has run past it.
    _exitIndex = up ? std::clamp(static_cast<int>(_currentIndex), 0, last) : -1;
}

void EmployeeScript::MoveToExit() {
    if (ExitPoint == nullptr) {
        return;
    }
    const glm::vec3 exit = ExitPoint->Position();
    // With waypoint heights 0, 0, 1, 2, 3 and the exit at 0, the worker walks to indices 4, 3, 2
    // and 1. The last of these is level with the exit, so the index becomes -1 and point 0 is
    // skipped.
    if (_exitIndex >= 0 && _exitIndex < static_cast<int>(ForwardPath.size())) {
        const glm::vec3 waypoint = ForwardPath[static_cast<std::size_t>(_exitIndex)]->Position();
        RotateTowardsTarget(waypoint);
        if (!StepTo(waypoint)) {
            return;
        }
        // Off the path once it has come down to the exit's level.
        _exitIndex = waypoint.y <= exit.y + exitStep ? -1 : _exitIndex - 1;
        return;
    }
    const bool reached = StepTo(exit);
    RotateTowardsTarget(exit);
    if (!reached) {
        return;
    }
    SimpleWalk();
    Show(brickObject, false);
    // Both flags are made ready for the next round here: one allows another placement in passing,
    // the other lets the collider come on again at the head of the queue.
    _canPlaceBrickWhileRotate = false;
    _headMarkerArmed = true;
    employeeState = Managers::State::Backward;
    // The line is entered from its far end, as index 0 is the head. State and index are set before
    // AddToQueue, so that a queue update made during that call finds them in place. An empty path
    // gives -1, which MoveInQueue treats as nothing to do.
    _currentIndex = static_cast<int>(BackwardPath.size()) - 1;
    if (auto* unit = Unit()) {
        unit->AddToQueue(this, false);
    }
}

void EmployeeScript::MoveInQueue() {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(BackwardPath.size())) {
        return;
    }
    const bool reached = StepTo(BackwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    // The worker moves up until it stands at its own place: from waypoint 9 with place 3 it passes
    // 8 to 4 and waits at 3. When UpdatePositionInQueue lowers the place, it walks on.
    if (reached && _targetIndex < _currentIndex) {
        --_currentIndex;
        RotateTowardsTarget(BackwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
    }
}

void EmployeeScript::MoveInsideTheHouse() {
    // An index outside the path, or an empty path, is logged and the worker stays where it is,
    // still active. The building number is only worked out for that message and is 0 without an
    // order manager.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(ForwardPath.size())) {
        const int building =
            Managers::BuildingOrderManager::Instance != nullptr
                ? Managers::BuildingOrderManager::Instance->getMyBuildingNumber(
                      DataManager::Instance != nullptr ? DataManager::Instance->CurrentWorkingIndex()
                                                       : Game().CurrentWorkingIndex)
                : 0;
        engine::CrashLog().Error("Exception occurs at MoveInsideTheHouse line 119 building id " +
                                 std::to_string(building) + " waypoint " + std::to_string(_currentIndex) +
                                 " is outside the path into the building");
        return;
    }
    if (!StepTo(ForwardPath[static_cast<std::size_t>(_currentIndex)]->Position())) {
        return;
    }
    if (_currentIndex + 1 < static_cast<int>(ForwardPath.size())) {
        ++_currentIndex;
        RotateTowardsTarget(ForwardPath[static_cast<std::size_t>(_currentIndex)]->Position());
        return;
    }
    // The spawner is told before the object is switched off, which in turn finishes any turn under
    // way through OnDisable.
    if (auto* spawner = Managers::EmployeeSpawner::Instance) {
        spawner->HideEmployee();
    }
    gameObject().SetActive(false);
}

void EmployeeScript::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Point")) {
        return;
    }
    // Off after the first touch, so one arrival at the head starts work once. It can come on again
    // only after the worker has passed the exit point and reached the head anew.
    if (_coll != nullptr) {
        _coll->SetEnabled(false);
    }
    if (auto* unit = Unit()) {
        unit->StartWorking();
    }
}

} // namespace Helpers
