#include "buildings/BuildingComponentReaders.h"

#include "buildings/BuildingBricksScript.h"
#include "buildings/BuildingManagerScript.h"
#include "buildings/BuildingOrnamentScript.h"
#include "buildings/BuildingPathScript.h"
#include "buildings/BuildingRamps.h"
#include "buildings/BuildingUnitScript.h"
#include "buildings/DoorScript.h"
#include "buildings/landmarks/LandmarkCatalogue.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ObjectTreeBuilder.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"
#include "workers/AssignSuperEmployeePoints.h"
#include "workers/BussScript.h"
#include "workers/EmployeeGroupScript.h"
#include "workers/EmployeeSpawner.h"
#include "workers/RandomVehicleSpawner.h"
#include "workers/Vehicle.h"
#include "workers/VehicleScript.h"
#include "workers/VipVehiclePointAssigner.h"
#include "workers/WheelMover.h"

namespace BuildingScripts {

using engine::FieldReader;
using engine::GameObject;
using engine::ObjectTreeBuilder;
using engine::Transform;

namespace {
// Reach of the queue-head marker: a worker arriving at the head waypoint touches it,
// the one waiting at the next place does not.
constexpr float headMarkerRadius = 0.15f;

std::string Indexed(std::string_view name, std::size_t i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// A component found on the object at `path`, later, once every component exists.
template <class T> T* ComponentAt(FieldReader& f, std::string_view field, GameObject* o, const char* type) {
    if (o == nullptr) {
        return nullptr;
    }
    T* c = o->GetComponent<T>();
    if (c == nullptr) {
        f.Fail(field, "object \"" + o->Name() + "\" has no " + type);
    }
    return c;
}

template <class T>
void LinkList(FieldReader f, const std::string& field, ObjectTreeBuilder& builder, std::vector<T*>& out,
              const char* type) {
    auto objects = f.Objects(field);
    builder.Later([f, field, objects, &out, type]() mutable {
        out.clear();
        for (std::size_t i = 0; i < objects.size() && f.Ok(); ++i) {
            out.push_back(ComponentAt<T>(f, Indexed(field, i), objects[i], type));
        }
    });
}

// A landmark's bricks script: each brick list of its table by field name, an array of
// batches (a missing list is empty), and the optional `directionalLight` object.
void ReadBricks(const LandmarkLayout& layout, GameObject& o, FieldReader& f) {
    auto& s = o.AddComponent<BuildingBricksScript>(layout);
    for (auto& [name, list] : s.lists) {
        if (!f.Has(name)) {
            continue;
        }
        auto batches = f.Array(name);
        GameObject& container = o.world().CreateObject(name, &o);
        for (std::size_t i = 0; i < batches.size() && f.Ok(); ++i) {
            FieldReader batch = f.Child(batches[i], Indexed(name, i));
            Bricks b;
            b.bricksList =
                BuildingComponentReaders::MakePieces(container, "batch" + std::to_string(i), batch);
            if (f.Ok() && b.bricksList.empty()) {
                batch.Fail("items", "a batch needs at least one piece");
            }
            list.push_back(std::move(b));
        }
    }
    if (f.Has("directionalLight")) {
        s.directionalLight = f.TransformRef("directionalLight");
    }
}

// A landmark's path script: every exit point and worker position its table names as
// [x, y, z], every path as a flat array, and pathTowardsInsideBuilding; all required.
void ReadPaths(const LandmarkLayout& layout, GameObject& o, FieldReader& f) {
    auto& s = o.AddComponent<BuildingPathScript>(layout);
    for (auto& [name, field] : s.points) {
        glm::vec3 at = f.Vec3(name);
        if (f.Ok()) {
            field = BuildingComponentReaders::MakePoint(o, name, at);
        }
    }
    auto readPath = [&](const std::string& name, std::vector<Transform*>& field) {
        auto points = f.Points(name);
        if (f.Ok() && points.empty()) {
            f.Fail(name, "a path needs at least one waypoint");
        }
        if (f.Ok()) {
            field = BuildingComponentReaders::MakePoints(o, name, points);
        }
    };
    for (auto& [name, field] : s.paths) {
        readPath(name, field);
    }
    readPath("pathTowardsInsideBuilding", s.pathTowardsInsideBuilding);
    // The head of every queue carries the marker a worker touches to start the countdown.
    for (const FloorPathEntry& e : s.Floors()) {
        if (!e.pathBackward->empty() && e.pathBackward->front() != nullptr) {
            GameObject& head = e.pathBackward->front()->gameObject();
            head.SetTag("Point");
            if (head.GetComponent<engine::SphereCollider>() == nullptr) {
                auto& volume = head.AddComponent<engine::SphereCollider>();
                volume.isTrigger = true;
                volume.radius = headMarkerRadius;
            }
        }
    }
}

void ReadRamps(const LandmarkLayout& layout, GameObject& o, FieldReader& f) {
    auto& s = o.AddComponent<BuildingRamps>(layout);
    s.workerGroupIndex = f.Int("workerGroupIndex", 0);
    for (auto& [name, field] : s.ramps) {
        field = f.Object(name);
    }
}

void ReadManager(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& m = o.AddComponent<BuildingManagerScript>();
    m.bonusPosition = f.TransformRef("bonusPosition");
    m.rotatePoint = f.TransformRef("rotatePoint");
    m.temporaryObjects = f.Object("temporaryObjects");
    m.goldenEffect = f.Objects("goldenEffect");
    LinkList<DoorScript>(f, "doorScript", builder, m.doorScript, "DoorScript");
    GameObject* ornaments = f.Object("ornamentScript", nullptr);
    builder.Later([f, ornaments, &m]() mutable {
        m.ornamentScript =
            ComponentAt<BuildingOrnamentScript>(f, "ornamentScript", ornaments, "BuildingOrnamentScript");
    });
    auto groups = f.Array("workerGroup");
    if (f.Ok() && groups.empty()) {
        f.Fail("workerGroup", "a building needs at least one working group");
    }
    m.workerGroup.resize(groups.size());
    for (std::size_t g = 0; g < groups.size() && f.Ok(); ++g) {
        FieldReader gf = f.Child(groups[g], Indexed("workerGroup", g));
        Managers::WorkingGroup& group = m.workerGroup[g];
        LinkList<BuildingBricksScript>(gf, "buildingBricks", builder, group.buildingBricks,
                                       "BuildingBricksScript");
        LinkList<BuildingPathScript>(gf, "buildingPaths", builder, group.buildingPaths, "BuildingPathScript");
        LinkList<BuildingUnitScript>(gf, "buildingUnits", builder, group.buildingUnits, "BuildingUnitScript");
        GameObject* rampsObject = gf.Object("buildingObjects");
        builder.Later([gf, rampsObject, &group]() mutable {
            group.buildingObjects =
                ComponentAt<BuildingRamps>(gf, "buildingObjects", rampsObject, "BuildingRamps");
        });
        auto piles = gf.Array("tempObjects");
        group.tempObjects.resize(piles.size());
        for (std::size_t i = 0; i < piles.size() && gf.Ok(); ++i) {
            FieldReader pf = gf.Child(piles[i], Indexed("tempObjects", i));
            Helpers::TempObjects& pile = group.tempObjects[i];
            pile.brickStackParent = pf.Object("brickStackParent");
            pile.woodStackParent = pf.Object("woodStackParent");
            pile.brickVehicle = pf.Object("brickVehicle");
            if (!pf.Ok()) {
                break;
            }
            FieldReader bricks = pf.Child(pf.Node()["bricksStack"], "bricksStack");
            pile.bricksStack = BuildingComponentReaders::MakePieces(*pile.brickStackParent, "piece", bricks);
            FieldReader wood = pf.Child(pf.Node()["woodStack"], "woodStack");
            pile.woodStack = BuildingComponentReaders::MakePieces(*pile.woodStackParent, "piece", wood);
        }
    }
}

void ReadUnit(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& u = o.AddComponent<BuildingUnitScript>();
    u.timeToComplete = f.Float("timeToComplete", u.timeToComplete);
    u.targetIndexForEmployee = f.Int("targetIndexForEmployee", u.targetIndexForEmployee);
    u.waitingFactor = f.Float("waitingFactor", u.waitingFactor);
    if (f.Ok() && u.targetIndexForEmployee < 0) {
        f.Fail("targetIndexForEmployee", "must not be negative");
    }
}

void ReadOrnaments(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& s = o.AddComponent<BuildingOrnamentScript>();
    s.ornamentsList = f.Objects("ornamentsList");
    for (float v : f.Numbers("progressValue", 1)) {
        s.progressValue.push_back(v);
    }
    for (const auto& t : f.Array("icons")) {
        s.icons.push_back(t.AsString().value_or(""));
    }
    for (const auto& t : f.Array("ornamentsName")) {
        s.ornamentsName.push_back(t.AsString().value_or(""));
    }
    const std::size_t n = s.ornamentsList.size();
    if (f.Ok() && (s.progressValue.size() != n || s.icons.size() != n || s.ornamentsName.size() != n)) {
        f.Fail("progressValue", "ornamentsList, progressValue, icons and ornamentsName disagree in length (" +
                                    std::to_string(n) + ", " + std::to_string(s.progressValue.size()) + ", " +
                                    std::to_string(s.icons.size()) + ", " +
                                    std::to_string(s.ornamentsName.size()) + ")");
    }
}

void ReadVehicle(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& v = o.AddComponent<Helpers::VehicleScript>();
    v.groupIndex = f.Int("groupIndex", 0);
    v.movingSpeed = f.Float("movingSpeed", v.movingSpeed);
    v.bricks = f.Object("bricks");
    v.comingPath = BuildingComponentReaders::MakePoints(o.transform().Root().gameObject(),
                                                        o.Name() + "ComingPath", f.Points("comingPath"));
    v.goingPath = BuildingComponentReaders::MakePoints(o.transform().Root().gameObject(),
                                                       o.Name() + "GoingPath", f.Points("goingPath"));
    v.targetTransform =
        BuildingComponentReaders::MakePoints(o, "targetTransform", f.Points("targetTransform"));
    if (v.bricks != nullptr) {
        FieldReader load = f.Child(f.Node()["load"], "load");
        for (GameObject* piece : BuildingComponentReaders::MakePieces(*v.bricks, "brick", load)) {
            v.brickList.push_back(piece->GetComponent<engine::MeshRenderer>());
        }
    }
    if (f.Ok() && v.targetTransform.size() != v.brickList.size()) {
        f.Fail("targetTransform", "needs one landing point per brick on the truck (" +
                                      std::to_string(v.brickList.size()) + "), has " +
                                      std::to_string(v.targetTransform.size()));
    }
}

void ReadBus(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& b = o.AddComponent<Helpers::BussScript>();
    b.index = f.Int("index");
    b.movingSpeed = f.Float("movingSpeed", b.movingSpeed);
    b.employeeSpawnPoint =
        BuildingComponentReaders::MakePoint(o, "employeeSpawnPoint", f.Vec3("employeeSpawnPoint"));
    GameObject& root = o.transform().Root().gameObject();
    b.comingPath =
        BuildingComponentReaders::MakePoints(root, o.Name() + "ComingPath", f.Points("comingPath"));
    b.goingPath = BuildingComponentReaders::MakePoints(root, o.Name() + "GoingPath", f.Points("goingPath"));
    GameObject* group = f.Object("employeeGroupScript");
    builder.Later([f, group, &b]() mutable {
        b.employeeGroupScript =
            ComponentAt<Helpers::EmployeeGroupScript>(f, "employeeGroupScript", group, "EmployeeGroupScript");
    });
}

void ReadGroupScript(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& g = o.AddComponent<Helpers::EmployeeGroupScript>();
    g.workerGroupIndex = f.Int("workerGroupIndex");
    LinkList<Helpers::BussScript>(f, "buss", builder, g.buss, "BussScript");
}

void ReadSpawner(GameObject& o, FieldReader& f, ObjectTreeBuilder& builder) {
    auto& s = o.AddComponent<Managers::EmployeeSpawner>();
    s.isMultiPathBuilding = f.Bool("isMultiPathBuilding", false);
    s.isMultiGroupBuilding = f.Bool("isMultiGroupBuilding", false);
    s.spawnPoint = BuildingComponentReaders::MakePoint(o, "spawnPoint", f.Vec3("spawnPoint"));
    LinkList<Helpers::EmployeeGroupScript>(f, "employeeGroupScript", builder, s.employeeGroupScript,
                                           "EmployeeGroupScript");
}

void ReadVipPoints(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& v = o.AddComponent<Helpers::VipVehiclePointAssigner>();
    v.pathTowardsStopPoint =
        BuildingComponentReaders::MakePoints(o, "pathTowardsStopPoint", f.Points("pathTowardsStopPoint"));
    v.pathTowardsEndPoint =
        BuildingComponentReaders::MakePoints(o, "pathTowardsEndPoint", f.Points("pathTowardsEndPoint"));
    v.vipBasePosition = BuildingComponentReaders::MakePoint(o, "vipBasePosition", f.Vec3("vipBasePosition"));
    v.isShip = f.Bool("isShip", false);
}

void ReadSuperPoints(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& s = o.AddComponent<Helpers::AssignSuperEmployeePoints>();
    s.workerGroupIndex = f.Int("workerGroupIndex");
    auto paths = f.Array("superEmployeePath");
    for (std::size_t i = 0; i < paths.size() && f.Ok(); ++i) {
        FieldReader p = f.Child(paths[i], Indexed("superEmployeePath", i));
        const std::string n = std::to_string(i);
        Helpers::SuperEmployeePath path;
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
    if (f.Ok() && v.pathTrans.empty()) {
        f.Fail("path", "a vehicle needs at least one point to drive to");
    }
    v.startPoint = BuildingComponentReaders::MakePoint(root, o.Name() + "Start", f.Vec3("startPoint"));
}

void ReadTraffic(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& v = o.AddComponent<Vehicle>();
    const int kind = f.Int("movementType", 0);
    if (f.Ok() && kind != static_cast<int>(MovementType::Linear) &&
        kind != static_cast<int>(MovementType::CatmullRom)) {
        f.Fail("movementType", "0 (straight) or 1 (Catmull-Rom), not " + std::to_string(kind));
    }
    v._movementType = static_cast<MovementType>(kind);
    v._vehicleSpeed = f.Float("vehicleSpeed", v._vehicleSpeed);
    if (f.Ok() && !(v._vehicleSpeed > 0.0f)) {
        f.Fail("vehicleSpeed", "a trip needs more than 0 seconds");
    }
    ReadPathPoints(v, o, f);
}

void ReadHelicopter(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    ReadPathPoints(o.AddComponent<heliCaptor>(), o, f);
}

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

} // namespace

Transform* BuildingComponentReaders::MakePoint(GameObject& owner, std::string_view name,
                                               const glm::vec3& at) {
    GameObject& p = owner.world().CreateObject(std::string(name), &owner);
    p.transform().SetLocalPosition(at);
    return &p.transform();
}

std::vector<Transform*> BuildingComponentReaders::MakePoints(GameObject& owner, std::string_view name,
                                                             const std::vector<glm::vec3>& points) {
    std::vector<Transform*> out;
    if (points.empty()) {
        return out;
    }
    GameObject& container = owner.world().CreateObject(std::string(name), &owner);
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.push_back(MakePoint(container, std::to_string(i), points[i]));
    }
    return out;
}

std::vector<GameObject*> BuildingComponentReaders::MakePieces(GameObject& owner, std::string_view name,
                                                              FieldReader& batch) {
    std::vector<GameObject*> out;
    auto numbers = batch.Numbers("items", pieceStride);
    engine::MeshRenderer look;
    look.material = batch.String("material");
    look.color = batch.Color("color");
    look.emission = batch.Float("emission", 0.0f);
    std::string mesh = batch.String("mesh", "box");
    if (batch.Ok() && !engine::ParseMeshKind(mesh, look.mesh)) {
        batch.Fail("mesh", "unknown mesh \"" + mesh + "\"");
    }
    if (!batch.Ok()) {
        return out;
    }
    GameObject& container = owner.world().CreateObject(std::string(name), &owner);
    out.reserve(numbers.size() / pieceStride);
    for (std::size_t i = 0; i + pieceStride <= numbers.size(); i += pieceStride) {
        GameObject& piece = owner.world().CreateObject(std::to_string(i / pieceStride), &container);
        piece.transform().SetLocalPosition({numbers[i], numbers[i + 1], numbers[i + 2]});
        piece.transform().SetLocalEulerAngles({0.0f, numbers[i + 3], 0.0f});
        piece.transform().SetLocalScale({numbers[i + 4], numbers[i + 5], numbers[i + 6]});
        auto& r = piece.AddComponent<engine::MeshRenderer>();
        r.mesh = look.mesh;
        r.material = look.material;
        r.color = look.color;
        r.emission = look.emission;
        out.push_back(&piece);
    }
    return out;
}

void BuildingComponentReaders::Register(engine::ComponentRegistry& registry) {
    registry.Register("BuildingManagerScript", ReadManager);
    registry.Register("BuildingUnitScript", ReadUnit);
    // Every member of the landmark family, generic layers included, by its trio's names.
    for (const LandmarkLayout& layout : LandmarkCatalogue::Get().All()) {
        const LandmarkLayout* l = &layout;
        registry.Register(layout.bricksScript,
                          [l](GameObject& o, FieldReader& f, ObjectTreeBuilder&) { ReadBricks(*l, o, f); });
        registry.Register(layout.objectsScript,
                          [l](GameObject& o, FieldReader& f, ObjectTreeBuilder&) { ReadRamps(*l, o, f); });
        registry.Register(layout.pathScript,
                          [l](GameObject& o, FieldReader& f, ObjectTreeBuilder&) { ReadPaths(*l, o, f); });
    }
    registry.Register("BuildingOrnamentScript", ReadOrnaments);
    registry.Register("DoorScript", [](GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
        o.AddComponent<DoorScript>().angle = f.Int("angle", 90);
    });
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

} // namespace BuildingScripts
