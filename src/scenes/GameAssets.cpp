#include "scenes/GameAssets.h"

#include "buildings/BuildingAssetLoader.h"
#include "economy/Timer.h"
#include "engine/Animator.h"
#include "engine/AnimatorParams.h"
#include "engine/AssetService.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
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
    o.SetActive(active);
    return o;
}
} // namespace

GameAssets::GameAssets(engine::World& world, const std::filesystem::path& assetRoot)
    : _world(world), _assets(std::make_unique<engine::AssetService>(assetRoot, world.mainThread())) {
    // Children of an inactive holder that outlives the scenes: templates that never run.
    engine::GameObject& holder = world.CreateObject("GameAssets");
    world.DontDestroyOnLoad(holder);
    holder.SetActive(false);
    for (int look = 0; look < static_cast<int>(std::size(workerLooks)); ++look) {
        _employees.employees.push_back(MakeWorker(holder, look).GetComponent<Helpers::EmployeeScript>());
    }
    _brickPiece = &MakePiece(holder, "TempBrick", "brick", {0.75f, 0.3f, 0.2f, 1.0f}, {1.0f, 0.5f, 0.5f});
    _woodPiece = &MakePiece(holder, "TempWood", "wood", {0.55f, 0.35f, 0.18f, 1.0f}, {1.0f, 0.15f, 0.5f});
    _mirrorPiece =
        &MakePiece(holder, "TempMirror", "mirror", {0.6f, 0.85f, 0.95f, 0.7f}, {1.0f, 0.6f, 0.05f});
    engine::GameObject& timer = world.CreateObject("BoosterTimer", &holder);
    _boostTimer = &timer.AddComponent<Helpers::Timer>();
}

GameAssets::~GameAssets() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->buildingLoader = nullptr;
    }
    _loader.reset();
    _assets.reset();
}

GameAssets& GameAssets::Of(engine::World& world) {
    return *world.GetSystem<GameAssets>();
}

std::filesystem::path GameAssets::BuildingsFolder() const {
    return _assets->Root() / "buildings";
}

BuildingScripts::BuildingAssetLoader& GameAssets::NewBuildingLoader() {
    _loader = std::make_unique<BuildingScripts::BuildingAssetLoader>(_world, *_assets);
    return *_loader;
}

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
    script.brickObject->transform().SetLocalScale({0.5f, 0.25f, 0.25f});
    script.woodObject = carried("Wood", "wood", {0.55f, 0.35f, 0.18f, 1.0f}, {0.6f, 0.1f, 0.3f});
    script.mirrorObject = carried("Mirror", "mirror", {0.6f, 0.85f, 0.95f, 0.7f}, {0.5f, 0.4f, 0.04f});
    script.trailEffect = &Child(_world, worker, "Trail", false);
    script.fireEffect = &Child(_world, worker, "Fire", false);
    script.coinParticles = &Child(_world, worker, "Coins", false);
    script.goldenBrickEffect = &Child(_world, worker, "GoldenGlow", false);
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
    script.brickRenderer = &renderer;
    script.trailEffect = &Child(_world, piece, "Trail", false);
    script.goldenEffect = &Child(_world, piece, "Glow", false);
    return piece;
}

} // namespace scenes
