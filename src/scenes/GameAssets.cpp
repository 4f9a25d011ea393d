/*
 * Builds the templates the game scene is made from and owns the asset service with the current
 * building loader. The constructor hangs a footprint, one worker per entry of workerLooks, three
 * flying pieces and a timer under one inactive holder, and the accessors hand them out. MakeWorker
 * and MakePiece share the effect helpers and wire each part they create into the script on the
 * same object. NewBuildingLoader builds each loader on top of the asset service, so the destructor
 * takes the loader down first.
 */
#include "scenes/GameAssets.h"

#include "buildings/BuildingAssetLoader.h"
#include "economy/Timer.h"
#include "engine/Animator.h"
#include "engine/AnimatorParams.h"
#include "engine/AssetService.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/Footprints.h"
#include "workers/BrickMovementScript.h"
#include "workers/EmployeeScript.h"

namespace scenes {

namespace {
// Small enough that a worker waiting one place back does not touch the queue head.
constexpr float workerColliderRadius = 0.1f;

struct Look {
    const char* material;
    glm::vec4 color;
};
// Overalls of the crew, handed out in turn.
constexpr Look workerLooks[] = {
    {"worker-orange", {0.95f, 0.55f, 0.15f, 1.0f}},
    {"worker-yellow", {0.95f, 0.82f, 0.2f, 1.0f}},
    {"worker-blue", {0.25f, 0.5f, 0.9f, 1.0f}},
};

engine::GameObject& Child(engine::World& world, engine::GameObject& parent, const char* name, bool active) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    // Set before the caller adds components, so they are attached to an object that is already in
    // its starting state.
    o.SetActive(active);
    return o;
}

// An effect shown and hidden by the game code: it plays while its object is active.
engine::ParticleSystem& Effect(engine::World& world, engine::GameObject& parent, const char* name,
                               glm::vec3 localPosition, engine::ParticleSystem::Shape shape) {
    // Starts hidden; since the effect plays while its object is active, switching the object on is
    // what starts it.
    engine::GameObject& o = Child(world, parent, name, false);
    o.transform().SetLocalPosition(localPosition);
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    ps.shape = shape;
    ps.playWhileActive = true;
    return ps;
}

using Shape = engine::ParticleSystem::Shape;
constexpr glm::vec4 kGoldGlow{1.0f, 0.84f, 0.25f, 0.45f};

// The two ends of a streak's life. Both looks below end with alpha 0, so a streak fades out
// instead of vanishing at once.
struct TrailLook {
    int points;
    float seconds;
    float size;
    glm::vec4 from;
    glm::vec4 to;
};
// Streaks of air left behind a worker running faster (tap or speed boost).
constexpr TrailLook kSpeedTrail{16, 0.5f, 0.3f, {0.85f, 0.95f, 1.0f, 0.75f}, {0.55f, 0.8f, 1.0f, 0.0f}};
// The streak behind a piece thrown by the super worker's crew.
constexpr TrailLook kPieceTrail{10, 0.3f, 0.25f, {1.0f, 0.96f, 0.75f, 0.75f}, {1.0f, 0.75f, 0.3f, 0.0f}};

void Trail(engine::ParticleSystem& ps, const TrailLook& look) {
    ps.count = look.points;
    ps.duration = look.seconds;
    ps.size = look.size;
    ps.colorOverLife = true;
    ps.color = look.from;
    ps.endColor = look.to;
}

// Flames rising from a worker's back while a booster runs.
void BoosterFire(engine::ParticleSystem& ps) {
    // Set to loop because a booster runs far longer than the half second one round of flames
    // takes; the coin burst does not set it.
    ps.loop = true;
    ps.count = 14;
    ps.duration = 0.5f;
    ps.spread = 0.4f;
    ps.size = 0.26f;
    ps.gravity = -1.8f; // hot: rises
    ps.colorOverLife = true;
    ps.color = {1.0f, 0.88f, 0.35f, 0.95f};
    ps.endColor = {0.9f, 0.2f, 0.05f, 0.0f};
}

// Coins thrown up over a worker after an earning upgrade.
void CoinBurst(engine::ParticleSystem& ps) {
    ps.count = 14;
    ps.duration = 1.0f;
    ps.spread = 1.6f;
    ps.size = 0.2f;
    ps.gravity = 0.9f;
    ps.color = {1.0f, 0.8f, 0.15f, 1.0f};
}

// The shine of a golden brick: a pulsing halo with sparks around it.
void GoldenGlow(engine::ParticleSystem& ps, float size) {
    ps.count = 5;
    ps.duration = 0.8f;
    // The sparks spread in proportion to the halo: size 0.5 on a worker gives 0.8, and 0.6 on a
    // flying piece gives 0.96.
    ps.spread = size * 1.6f;
    ps.size = size;
    ps.color = kGoldGlow;
}
} // namespace

GameAssets::GameAssets(engine::World& world, const std::filesystem::path& assetRoot)
    : _world(world), _assets(std::make_unique<engine::AssetService>(assetRoot, world.mainThread())) {
    // Children of an inactive holder that outlives the scenes: templates that never run.
    engine::GameObject& holder = world.CreateObject("GameAssets");
    world.DontDestroyOnLoad(holder);
    // Switched off before the first template is made, so components added under it never find
    // themselves in an active hierarchy.
    holder.SetActive(false);
    // Has to come before the workers, because MakeWorker dereferences _footprint to give each one
    // its trail of prints.
    _footprint = &MakeFootprintTemplate(world, &holder);
    // The bound comes from the array itself, so a new entry in workerLooks adds a worker template
    // and `look` stays a valid index.
    for (int look = 0; look < static_cast<int>(std::size(workerLooks)); ++look) {
        _employees.employees.push_back(MakeWorker(holder, look).GetComponent<Helpers::EmployeeScript>());
    }
    _brickPiece = &MakePiece(holder, "TempBrick", "brick", {0.75f, 0.3f, 0.2f, 1.0f}, {1.0f, 0.5f, 0.5f});
    _woodPiece = &MakePiece(holder, "TempWood", "wood", {0.55f, 0.35f, 0.18f, 1.0f}, {1.0f, 0.15f, 0.5f});
    _mirrorPiece =
        &MakePiece(holder, "TempMirror", "mirror", {0.6f, 0.85f, 0.95f, 0.7f}, {1.0f, 0.6f, 0.05f});
    // MakePiece leaves the sound at the component's default, which the brick piece keeps; only
    // wood and mirror need another one.
    _woodPiece->GetComponent<Helpers::BrickMovementScript>()->sound = Helpers::PieceMaterial::Wood;
    _mirrorPiece->GetComponent<Helpers::BrickMovementScript>()->sound = Helpers::PieceMaterial::Glass;
    engine::GameObject& timer = world.CreateObject("BoosterTimer", &holder);
    _boostTimer = &timer.AddComponent<Helpers::Timer>();
}

GameAssets::~GameAssets() {
    // The game manager may still point at the loader that is about to be destroyed, so its pointer
    // is cleared first. Instance is null when no manager is left.
    if (auto* gm = Managers::GameManager::Instance) {
        gm->buildingLoader = nullptr;
    }
    // The loader was built with a reference to the asset service and has to be gone before the
    // service is.
    _loader.reset();
    _assets.reset();
}

GameAssets& GameAssets::Of(engine::World& world) {
    // The system must have been added to this world already, as GameScenes::Register does; the
    // result is dereferenced without a check.
    return *world.GetSystem<GameAssets>();
}

std::filesystem::path GameAssets::BuildingsFolder() const {
    return _assets->Root() / "buildings";
}

BuildingScripts::BuildingAssetLoader& GameAssets::NewBuildingLoader() {
    // The new loader is constructed before the assignment destroys the old one, so both exist for
    // a moment. References from an earlier call are dead afterwards, so whoever keeps one must
    // take the new one.
    _loader = std::make_unique<BuildingScripts::BuildingAssetLoader>(_world, *_assets);
    return *_loader;
}

// Makes one complete worker: body, animator, collider, script and feet, then the hidden things it
// can carry and its effects. `look` must be a valid index into workerLooks. The script gets raw
// pointers to the children, which belong to the same worker.
engine::GameObject& GameAssets::MakeWorker(engine::GameObject& holder, int look) {
    engine::GameObject& worker = _world.CreateObject("Worker", &holder);
    auto& body = worker.AddComponent<engine::MeshRenderer>();
    body.mesh = engine::MeshKind::Worker;
    body.material = workerLooks[look].material;
    body.color = workerLooks[look].color;
    auto& animator = worker.AddComponent<engine::Animator>();
    animator.SetBool(engine::AnimatorParams::SimpleWalk, true);
    auto& collider = worker.AddComponent<engine::SphereCollider>();
    collider.radius = workerColliderRadius;
    auto& script = worker.AddComponent<Helpers::EmployeeScript>();
    AddFootprints(_world, worker, *_footprint);

    // The carried things all sit at the same place in front of the chest and start hidden, so the
    // script can show whichever one the worker holds.
    auto carried = [&](const char* name, const char* material, glm::vec4 color, glm::vec3 scale) {
        engine::GameObject& o = Child(_world, worker, name, false);
        o.transform().SetLocalPosition({0.0f, 1.1f, 0.45f});
        o.transform().SetLocalScale(scale);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.material = material;
        r.color = color;
        return &o;
    };
    script.brickObject = carried("Brick", "brick", {0.75f, 0.3f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f});
    // Replaces the unit scale passed in the call above, so this is the line that decides the size
    // of the carried brick.
    script.brickObject->transform().SetLocalScale({0.5f, 0.25f, 0.25f});
    script.woodObject = carried("Wood", "wood", {0.55f, 0.35f, 0.18f, 1.0f}, {0.6f, 0.1f, 0.3f});
    script.mirrorObject = carried("Mirror", "mirror", {0.6f, 0.85f, 0.95f, 0.7f}, {0.5f, 0.4f, 0.04f});
    auto& trail = Effect(_world, worker, "Trail", {0.0f, 0.9f, -0.1f}, Shape::Trail);
    Trail(trail, kSpeedTrail);
    script.trailEffect = &trail.gameObject();
    auto& fire = Effect(_world, worker, "Fire", {0.0f, 0.6f, -0.35f}, Shape::Burst);
    BoosterFire(fire);
    script.fireEffect = &fire.gameObject();
    auto& coins = Effect(_world, worker, "Coins", {0.0f, 1.8f, 0.0f}, Shape::Burst);
    CoinBurst(coins);
    script.coinParticles = &coins.gameObject();
    // On the carried brick.
    auto& glow =
        Effect(_world, worker, "GoldenGlow", script.brickObject->transform().LocalPosition(), Shape::Glow);
    // The glow is a child of the worker, not of the brick, so the brick's flattened scale does not
    // distort it. Copying the brick's local position works because both have the same parent; here
    // that is {0, 1.1, 0.45}.
    GoldenGlow(glow, 0.5f);
    script.goldenBrickEffect = &glow.gameObject();
    return worker;
}

engine::GameObject& GameAssets::MakePiece(engine::GameObject& holder, const char* name, const char* material,
                                          glm::vec4 color, glm::vec3 scale) {
    engine::GameObject& piece = _world.CreateObject(name, &holder);
    piece.transform().SetLocalScale(scale);
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.material = material;
    renderer.color = color;
    auto& script = piece.AddComponent<Helpers::BrickMovementScript>();
    // The script keeps pointers to the piece's own renderer, trail and glow. The two effects are
    // children of the piece, so they are carried along as it flies.
    script.brickRenderer = &renderer;
    auto& trail = Effect(_world, piece, "Trail", glm::vec3(0.0f), Shape::Trail);
    Trail(trail, kPieceTrail);
    script.trailEffect = &trail.gameObject();
    auto& glow = Effect(_world, piece, "Glow", glm::vec3(0.0f), Shape::Glow);
    GoldenGlow(glow, 0.6f);
    script.goldenEffect = &glow.gameObject();
    return piece;
}

} // namespace scenes
