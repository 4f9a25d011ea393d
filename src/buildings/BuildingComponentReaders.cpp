/*
 * Registers the readers that turn an asset's JSON fields into building components, and supplies
 * the helpers that create waypoints and pieces as child objects. Each reader adds its component,
 * fills it through a FieldReader and reports bad data there with the field's name. The brick, path
 * and ramp readers take their field names from a landmark's layout, so one function serves every
 * landmark. Links to components on other objects are resolved in steps handed to the builder for
 * later, since the target may not have been read yet.
 */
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

namespace BuildingScripts {

using engine::FieldReader;
using engine::GameObject;
using engine::ObjectTreeBuilder;
using engine::Transform;

namespace {
// Reach of the queue-head marker: a worker arriving at the head waypoint touches it,
// the one waiting at the next place does not.
constexpr float headMarkerRadius = 0.15f;

// The link helpers the crew's readers share (BuildingComponentReaders.h).
constexpr auto Indexed = &BuildingComponentReaders::Indexed;
template <class T> constexpr auto ComponentAt = &BuildingComponentReaders::ComponentAt<T>;
template <class T> constexpr auto LinkList = &BuildingComponentReaders::LinkList<T>;

// A landmark's bricks script: each brick list of its table by field name, an array of
// batches (a missing list is empty), and the optional `directionalLight` object.
void ReadBricks(const LandmarkLayout& layout, GameObject& o, FieldReader& f) {
    auto& s = o.AddComponent<BuildingBricksScript>(layout);
    // The constructor filled `lists` with the layout's names, so these names alone decide which
    // fields are read.
    for (auto& [name, list] : s.lists) {
        if (!f.Has(name)) {
            continue;
        }
        auto batches = f.Array(name);
        // Pieces end up under the script's object by list, batch and number, for example
        // baseBricks, batch0, "items", 0. The container is made only for a list the asset has.
        GameObject& container = o.world().CreateObject(name, &o);
        for (std::size_t i = 0; i < batches.size() && f.Ok(); ++i) {
            FieldReader batch = f.Child(batches[i], Indexed(name, i));
            Bricks b;
            b.bricksList =
                BuildingComponentReaders::MakePieces(container, "batch" + std::to_string(i), batch);
            // MakePieces also returns nothing after a failure, so emptiness is reported only while
            // no other error stands.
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
    // The names were put in place by the layout. A point object is made only while reading has
    // succeeded, so after an error the remaining fields keep their initial value.
    for (auto& [name, field] : s.points) {
        glm::vec3 at = f.Vec3(name);
        if (f.Ok()) {
            field = BuildingComponentReaders::MakePoint(o, name, at);
        }
    }
    // Shared by the table's paths and the inside path, so both reject an empty path in the same
    // way.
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
        // Runs after all paths are read, because the entries point into the script's path lists. A
        // path left empty by a failed read has no head to mark.
        if (!e.pathBackward->empty() && e.pathBackward->front() != nullptr) {
            GameObject& head = e.pathBackward->front()->gameObject();
            head.SetTag("Point");
            // Paths that lead to the same head object would otherwise give it a second collider.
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
    // A ramp set without this field belongs to group 0.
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
    // The step runs after this function has returned, so it takes its own copy of the reader. The
    // manager is held by reference and must stay where it is until then.
    builder.Later([f, ornaments, &m]() mutable {
        m.ornamentScript =
            ComponentAt<BuildingOrnamentScript>(f, "ornamentScript", ornaments, "BuildingOrnamentScript");
    });
    auto groups = f.Array("workerGroup");
    if (f.Ok() && groups.empty()) {
        f.Fail("workerGroup", "a building needs at least one working group");
    }
    // Sized once, before the loop: the deferred links below keep references to the groups, and
    // growing the vector afterwards would leave them dangling.
    m.workerGroup.resize(groups.size());
    for (std::size_t g = 0; g < groups.size() && f.Ok(); ++g) {
        FieldReader gf = f.Child(groups[g], Indexed("workerGroup", g));
        Managers::WorkingGroup& group = m.workerGroup[g];
        // Each group has its own reader, so an error inside it can be reported with the group's
        // index.
        LinkList<BuildingBricksScript>(gf, "buildingBricks", builder, group.buildingBricks,
                                       "BuildingBricksScript");
        LinkList<BuildingPathScript>(gf, "buildingPaths", builder, group.buildingPaths, "BuildingPathScript");
        LinkList<BuildingUnitScript>(gf, "buildingUnits", builder, group.buildingUnits, "BuildingUnitScript");
        GameObject* rampsObject = gf.Object("buildingObjects");
        // Like the other links, this writes into the group later; the ramps object is looked up
        // now, its component only once the step runs.
        builder.Later([gf, rampsObject, &group]() mutable {
            group.buildingObjects =
                ComponentAt<BuildingRamps>(gf, "buildingObjects", rampsObject, "BuildingRamps");
        });
        auto piles = gf.Array("tempObjects");
        // One entry for each pile in the asset, so piles keep the asset's order and index.
        group.tempObjects.resize(piles.size());
        for (std::size_t i = 0; i < piles.size() && gf.Ok(); ++i) {
            FieldReader pf = gf.Child(piles[i], Indexed("tempObjects", i));
            Helpers::TempObjects& pile = group.tempObjects[i];
            pile.brickStackParent = pf.Object("brickStackParent");
            pile.woodStackParent = pf.Object("woodStackParent");
            pile.brickVehicle = pf.Object("brickVehicle");
            // The stack parents are dereferenced just below, so a failed lookup has to leave the
            // loop here.
            if (!pf.Ok()) {
                break;
            }
            FieldReader bricks = pf.Child(pf.Node()["bricksStack"], "bricksStack");
            // The pieces hang under the pile's own parent object, in a container named "piece", so
            // they are placed relative to that parent.
            pile.bricksStack = BuildingComponentReaders::MakePieces(*pile.brickStackParent, "piece", bricks);
            FieldReader wood = pf.Child(pf.Node()["woodStack"], "woodStack");
            pile.woodStack = BuildingComponentReaders::MakePieces(*pile.woodStackParent, "piece", wood);
        }
    }
}

void ReadUnit(GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
    auto& u = o.AddComponent<BuildingUnitScript>();
    // The component's own initial values serve as defaults, so a field left out of the asset
    // changes nothing.
    u.timeToComplete = f.Float("timeToComplete", u.timeToComplete);
    u.targetIndexForEmployee = f.Int("targetIndexForEmployee", u.targetIndexForEmployee);
    u.waitingFactor = f.Float("waitingFactor", u.waitingFactor);
    // Tested only if the reads succeeded, which keeps an earlier error from being followed by a
    // second one. Zero is accepted.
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
        // An entry that is not a string becomes an empty one instead of being skipped, since the
        // four lists are matched by index and a gap would shift all later entries.
        s.icons.push_back(t.AsString().value_or(""));
    }
    for (const auto& t : f.Array("ornamentsName")) {
        s.ornamentsName.push_back(t.AsString().value_or(""));
    }
    const std::size_t n = s.ornamentsList.size();
    // The four lists describe the same ornaments by position. With three ornaments but two icons,
    // the message ends in (3, 3, 2, 3), in the order in which it names the lists.
    if (f.Ok() && (s.progressValue.size() != n || s.icons.size() != n || s.ornamentsName.size() != n)) {
        f.Fail("progressValue", "ornamentsList, progressValue, icons and ornamentsName disagree in length (" +
                                    std::to_string(n) + ", " + std::to_string(s.progressValue.size()) + ", " +
                                    std::to_string(s.icons.size()) + ", " +
                                    std::to_string(s.ornamentsName.size()) + ")");
    }
}

} // namespace

// Creates a named child of the owner and returns its transform. The position is local, so the
// point moves with its owner.
Transform* BuildingComponentReaders::MakePoint(GameObject& owner, std::string_view name,
                                               const glm::vec3& at) {
    GameObject& p = owner.world().CreateObject(std::string(name), &owner);
    p.transform().SetLocalPosition(at);
    return &p.transform();
}

// Makes one container under the owner and a child in it for each waypoint, named "0", "1" and so
// on in walking order. No points means no container.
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

// Builds one batch of pieces that share a look. Each piece takes seven numbers: position x, y, z,
// then the turn about the y axis, then scale x, y, z. With 14 numbers, piece "0" uses indexes 0 to
// 6 and piece "1" uses 7 to 13, its turn at index 10. After an error the result is empty.
std::vector<GameObject*> BuildingComponentReaders::MakePieces(GameObject& owner, std::string_view name,
                                                              FieldReader& batch) {
    std::vector<GameObject*> out;
    auto numbers = batch.Numbers("items", pieceStride);
    // A scratch renderer attached to no object; it collects the batch's look once, to be copied to
    // each piece in the loop.
    engine::MeshRenderer look;
    look.material = batch.String("material");
    look.color = batch.Color("color");
    look.emission = batch.Float("emission", 0.0f);
    std::string mesh = batch.String("mesh", "box");
    if (batch.Ok() && !engine::ParseMeshKind(mesh, look.mesh)) {
        batch.Fail("mesh", "unknown mesh \"" + mesh + "\"");
    }
    // All fields are read and checked before the first object is created, so a bad batch leaves no
    // container or half-built pieces behind.
    if (!batch.Ok()) {
        return out;
    }
    GameObject& container = owner.world().CreateObject(std::string(name), &owner);
    out.reserve(numbers.size() / pieceStride);
    // The bound asks for a full set of numbers, so the reads up to i + 6 stay inside the array.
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
        // The lambdas keep this pointer for as long as the registry holds them, so the catalogue's
        // layouts must not move or be destroyed before it.
        const LandmarkLayout* l = &layout;
        // The component name in the asset selects the layout: each landmark registers its own
        // three names, and the shared reader gets the matching table.
        registry.Register(layout.bricksScript,
                          [l](GameObject& o, FieldReader& f, ObjectTreeBuilder&) { ReadBricks(*l, o, f); });
        registry.Register(layout.objectsScript,
                          [l](GameObject& o, FieldReader& f, ObjectTreeBuilder&) { ReadRamps(*l, o, f); });
        registry.Register(layout.pathScript,
                          [l](GameObject& o, FieldReader& f, ObjectTreeBuilder&) { ReadPaths(*l, o, f); });
    }
    registry.Register("BuildingOrnamentScript", ReadOrnaments);
    registry.Register("DoorScript", [](GameObject& o, FieldReader& f, ObjectTreeBuilder&) {
        // A door without an angle in the asset gets 90.
        o.AddComponent<DoorScript>().angle = f.Int("angle", 90);
    });
}

} // namespace BuildingScripts
