/*
 * Builds the crew's and vehicles' components from a building asset. Each reader adds one component
 * to its object, fills it from the fields and makes the points it needs as objects in the tree.
 * Links to components on other objects go through the builder, because those objects may not have
 * been read yet. Readers report bad values through the field reader; Validate then compares group
 * and unit indexes with the manager's lists and returns the text for the first one out of range.
 * Parts() hands out the registration and the check as a pair.
 */
#include "workers/CrewParts.h"

#include "buildings/BuildingComponentReaders.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingValidator.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ObjectTreeBuilder.h"
#include "workers/AssignSuperEmployeePoints.h"
#include "workers/BussScript.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/EmployeeSpawner.h"
#include "workers/RandomVehicleSpawner.h"
#include "workers/Vehicle.h"
#include "workers/VehicleScript.h"
#include "workers/VipVehiclePointAssigner.h"
#include "workers/WheelMover.h"

#include <string>

namespace Helpers {

namespace {

using BuildingScripts::BuildingComponentReaders;
using engine::FieldReader;
using engine::GameObject;
using engine::ObjectTreeBuilder;
// A using-declaration cannot name a class's static members here, so constexpr function pointers
// serve as the short names. Default arguments do not work through a pointer: calls by these names
// must pass every argument.
constexpr auto Indexed = &BuildingComponentReaders::Indexed;
template <class T> constexpr auto ComponentAt = &BuildingComponentReaders::ComponentAt<T>;
template <class T> constexpr auto LinkList = &BuildingComponentReaders::LinkList<T>;

void ReadVehicle(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& v = o.AddComponent<VehicleScript>();
    v.groupIndex = f.Int("groupIndex", 0);
    v.movingSpeed = f.Float("movingSpeed", v.movingSpeed);
    v.bricks = f.Object("bricks");
    // Both paths hang from the root, since points under the truck would move along with it. The
    // truck's name in front keeps the points of several trucks apart.
    v.comingPath = BuildingComponentReaders::MakePoints(o.transform().Root().gameObject(),
                                                        o.Name() + "ComingPath", f.Points("comingPath"));
    v.goingPath = BuildingComponentReaders::MakePoints(o.transform().Root().gameObject(),
                                                       o.Name() + "GoingPath", f.Points("goingPath"));
    // Unlike the paths, the landing points are made on the truck's own object.
    v.targetTransform =
        BuildingComponentReaders::MakePoints(o, "targetTransform", f.Points("targetTransform"));
    // Without a bricks object the load is not read and brickList stays empty.
    if (v.bricks != nullptr) {
        FieldReader load = f.Child(f.Node()["load"], "load");
        for (GameObject* piece : BuildingComponentReaders::MakePieces(*v.bricks, "brick", load)) {
            v.brickList.push_back(piece->GetComponent<engine::MeshRenderer>());
        }
    }
    // Points and bricks must match in number: 12 bricks with 11 points fail, and a truck without
    // bricks must have no points either. Asking Ok() first keeps an earlier error from being
    // followed by a misleading count.
    if (f.Ok() && v.targetTransform.size() != v.brickList.size()) {
        f.Fail("targetTransform", "needs one landing point per brick on the truck (" +
                                      std::to_string(v.brickList.size()) + "), has " +
                                      std::to_string(v.targetTransform.size()));
    }
}

void ReadBus(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& b = o.AddComponent<BussScript>();
    b.index = f.Int("index");
    b.movingSpeed = f.Float("movingSpeed", b.movingSpeed);
    b.employeeSpawnPoint =
        BuildingComponentReaders::MakePoint(o, "employeeSpawnPoint", f.Vec3("employeeSpawnPoint"));
    // Root again, so that the bus does not drag its own path along.
    GameObject& root = o.transform().Root().gameObject();
    b.comingPath =
        BuildingComponentReaders::MakePoints(root, o.Name() + "ComingPath", f.Points("comingPath"));
    b.goingPath = BuildingComponentReaders::MakePoints(root, o.Name() + "GoingPath", f.Points("goingPath"));
    GameObject* group = f.Object("employeeGroupScript");
    // The group's object may still lack its component, so the link is made later. The lambda
    // copies f, because the caller's reader may be gone by then, but holds b by reference: the
    // component must stay where it is until this has run.
    builder.Later([f, group, &b]() mutable {
        b.employeeGroupScript =
            ComponentAt<EmployeeGroupScript>(f, "employeeGroupScript", group, "EmployeeGroupScript");
    });
}

void ReadGroupScript(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& g = o.AddComponent<EmployeeGroupScript>();
    g.workerGroupIndex = f.Int("workerGroupIndex");
    // Bus and group point at each other, so whichever is read first finds the other without its
    // component. That is why this list needs the builder too.
    LinkList<BussScript>(f, "buss", builder, g.buss, "BussScript");
}

// The spawn point belongs to the spawner's own object, while the groups are linked through the
// builder, as they may be read after it.
void ReadSpawner(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& s = o.AddComponent<Managers::EmployeeSpawner>();
    s.isMultiPathBuilding = f.Bool("isMultiPathBuilding", false);
    s.isMultiGroupBuilding = f.Bool("isMultiGroupBuilding", false);
    s.spawnPoint = BuildingComponentReaders::MakePoint(o, "spawnPoint", f.Vec3("spawnPoint"));
    LinkList<EmployeeGroupScript>(f, "employeeGroupScript", builder, s.employeeGroupScript,
                                  "EmployeeGroupScript");
}

// These points hang from the object that carries the component, not from the root as the truck and
// bus paths do.
void ReadVipPoints(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& v = o.AddComponent<VipVehiclePointAssigner>();
    v.pathTowardsStopPoint =
        BuildingComponentReaders::MakePoints(o, "pathTowardsStopPoint", f.Points("pathTowardsStopPoint"));
    v.pathTowardsEndPoint =
        BuildingComponentReaders::MakePoints(o, "pathTowardsEndPoint", f.Points("pathTowardsEndPoint"));
    v.vipBasePosition = BuildingComponentReaders::MakePoint(o, "vipBasePosition", f.Vec3("vipBasePosition"));
    v.isShip = f.Bool("isShip", false);
}

void ReadSuperPoints(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& s = o.AddComponent<AssignSuperEmployeePoints>();
    s.workerGroupIndex = f.Int("workerGroupIndex");
    auto paths = f.Array("superEmployeePath");
    // Stops as soon as the reader has failed, so a long list does not go on making points for an
    // asset already in error.
    for (std::size_t i = 0; i < paths.size() && f.Ok(); ++i) {
        // The child reader carries the entry's position in its name, so an error can tell which
        // path is wrong.
        FieldReader p = f.Child(paths[i], Indexed("superEmployeePath", i));
        // Entry 0 makes start0, stop0 and end0, entry 1 start1 and so on, which keeps the points
        // of one object distinct.
        const std::string n = std::to_string(i);
        SuperEmployeePath path;
        path.startPosition = BuildingComponentReaders::MakePoint(o, "start" + n, p.Vec3("startPosition"));
        path.stopPosition = BuildingComponentReaders::MakePoint(o, "stop" + n, p.Vec3("stopPosition"));
        path.endPosition = BuildingComponentReaders::MakePoint(o, "end" + n, p.Vec3("endPosition"));
        s.superEmployeePath.push_back(path);
    }
}

// Scenery traffic and the helicopter: their points lie in the building, not on the
// moving vehicle, so that they stay put while it drives.
void ReadPathPoints(Vehicle& v, GameObject& o, FieldReader& f) {
    GameObject& root = o.transform().Root().gameObject();
    v.pathTrans = BuildingComponentReaders::MakePoints(root, o.Name() + "Path", f.Points("path"));
    // Ok() comes first so that a path that could not be read is not also reported as an empty one.
    if (f.Ok() && v.pathTrans.empty()) {
        f.Fail("path", "a vehicle needs at least one point to drive to");
    }
    v.startPoint = BuildingComponentReaders::MakePoint(root, o.Name() + "Start", f.Vec3("startPoint"));
}

void ReadTraffic(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& v = o.AddComponent<Vehicle>();
    const int kind = f.Int("movementType", 0);
    // Tested as a number because the cast below accepts any int: a 2 would pass through it without
    // complaint.
    if (f.Ok() && kind != static_cast<int>(MovementType::Linear) &&
        kind != static_cast<int>(MovementType::CatmullRom)) {
        f.Fail("movementType", "0 (straight) or 1 (Catmull-Rom), not " + std::to_string(kind));
    }
    v._movementType = static_cast<MovementType>(kind);
    v._vehicleSpeed = f.Float("vehicleSpeed", v._vehicleSpeed);
    // The value is the duration of a trip in seconds, despite its name. Written as a negated
    // "greater than", the test also catches NaN, which "<= 0" would let through.
    if (f.Ok() && !(v._vehicleSpeed > 0.0f)) {
        f.Fail("vehicleSpeed", "a trip needs more than 0 seconds");
    }
    ReadPathPoints(v, o, f);
}

// Only the points come from the asset; movement type and speed keep the values the component
// starts with.
void ReadHelicopter(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    ReadPathPoints(o.AddComponent<heliCaptor>(), o, f);
}

// Takes the vehicles as plain objects, so no component has to exist yet and nothing is linked
// later.
void ReadTrafficSpawner(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& s = o.AddComponent<RandomVehicleSpawner>();
    s.vehicles = f.Objects("vehicles");
    s.spawnTime = f.Int("spawnTime", s.spawnTime);
}

void ReadWheelMover(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& w = o.AddComponent<WheelMover>();
    w.turnSpeed = f.Float("turnSpeed", w.turnSpeed);
    w.direction = f.Float("direction", w.direction);
    w.X = f.Bool("X", false);
    w.Y = f.Bool("Y", false);
    w.Z = f.Bool("Z", false);
}

// These strings are the type names an asset must use. They are independent of the C++ names, so
// renaming a class or moving it to another namespace must leave them as they are.
void Register(engine::ComponentRegistry& registry) {
    registry.Register("VehicleScript", ReadVehicle);
    registry.Register("BussScript", ReadBus);
    registry.Register("EmployeeGroupScript", ReadGroupScript);
    registry.Register("EmployeeSpawner", ReadSpawner);
    registry.Register("VipVehiclePointAssigner", ReadVipPoints);
    registry.Register("AssignSuperEmployeePoints", ReadSuperPoints);
    registry.Register("Vehicle", ReadTraffic);
    registry.Register("heliCaptor", ReadHelicopter);
    registry.Register("RandomVehicleSpawner", ReadTrafficSpawner);
    registry.Register("WheelMover", ReadWheelMover);
}

// Every crew index names a group and a unit that exist: one out of range used to write
// outside the group list.
std::string Validate(GameObject& root, const BuildingScripts::BuildingManagerScript& manager) {
    const std::size_t groups = manager.workerGroup.size();
    // With 3 groups, 0 to 2 pass while -1 and 3 do not.
    auto group = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < groups; };
    for (auto* crew : root.GetComponentsInChildren<EmployeeGroupScript>(true)) {
        if (!group(crew->workerGroupIndex)) {
            return BuildingScripts::BuildingValidator::OutOfRange(
                crew->gameObject(), "EmployeeGroupScript.workerGroupIndex", crew->workerGroupIndex, groups,
                "worker group");
        }
        // Indexing is allowed only because a bad group index has already returned above.
        const std::size_t units =
            manager.workerGroup[static_cast<std::size_t>(crew->workerGroupIndex)].buildingUnits.size();
        for (const BussScript* bus : crew->buss) {
            // The limit is the size of this crew's own group: with 4 units, buses 0 to 3 pass.
            // Empty entries in the list are skipped.
            if (bus != nullptr && (bus->index < 0 || static_cast<std::size_t>(bus->index) >= units)) {
                return BuildingScripts::BuildingValidator::OutOfRange(bus->gameObject(), "BussScript.index",
                                                                      bus->index, units, "unit of its group");
            }
        }
    }
    // Only the group needs checking here, as Start takes the number of units from the group
    // itself.
    for (auto* super : root.GetComponentsInChildren<AssignSuperEmployeePoints>(true)) {
        if (!group(super->workerGroupIndex)) {
            return BuildingScripts::BuildingValidator::OutOfRange(
                super->gameObject(), "AssignSuperEmployeePoints.workerGroupIndex", super->workerGroupIndex,
                groups, "worker group");
        }
    }
    return {};
}

} // namespace

const BuildingScripts::BuildingParts& CrewParts::Parts() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid and does not depend on the order in which globals are initialised.
    static const BuildingScripts::BuildingParts parts{&Register, &Validate};
    return parts;
}

} // namespace Helpers
