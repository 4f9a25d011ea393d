/*
 * Keeps ready-made objects for the building work and hands them out in rotation. Awake fills the
 * two burst pools, while the Spawn methods fill the piece pools from templates and must run before
 * the getters have anything to give. The crew calls in through CrewEffects::Current, takes pieces
 * with the getters and reports each landing to PieceLanded, which answers with a burst, a sound
 * and a money text.
 */
#include "ui/ParticleManagerScript.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/BrickParticle.h"
#include "ui/DisableObject.h"
#include "ui/GamePlayGui.h"
#include "ui/SoundManager.h"
#include "workers/BrickMovementScript.h"

namespace Other {

ParticleManagerScript* ParticleManagerScript::Instance = nullptr;

ParticleManagerScript::ParticleManagerScript() {
    Instance = this;
    CrewEffects::Current = this;
}

// Each pointer is cleared only if it still names this object, because a manager constructed later
// has already put itself there.
ParticleManagerScript::~ParticleManagerScript() {
    if (Instance == this) {
        Instance = nullptr;
    }
    if (CrewEffects::Current == this) {
        CrewEffects::Current = nullptr;
    }
}

void ParticleManagerScript::Awake() {
    // Builds one pool of 70 inactive bursts. Each is switched off again by its DisableObject after
    // 0.5 + 0.1 = 0.6 s.
    auto fill = [this](std::vector<engine::GameObject*>& pool, const char* name, glm::vec4 color, float spread,
                       float gravity) {
        pool.reserve(burstsPerKind);
        for (int i = 0; i < burstsPerKind; ++i) {
            engine::GameObject& o = world().CreateObject(name, &gameObject());
            auto& burst = o.AddComponent<engine::ParticleSystem>();
            burst.shape = engine::ParticleSystem::Shape::Burst;
            burst.color = color;
            burst.count = 10;
            burst.duration = 0.5f;
            burst.spread = spread;
            burst.size = 0.18f;
            burst.gravity = gravity;
            burst.playWhileActive = true;
            // Switched off when the burst is over, so that a spent one costs nothing.
            o.AddComponent<DisableObject>().deactiveTime = burst.duration + 0.1f;
            // Compares addresses, not contents, so only the placement pool's objects get a
            // BrickParticle.
            if (&pool == &_listOfBrickPlacementParticles) {
                o.AddComponent<BrickParticle>();
            }
            o.SetActive(false);
            pool.push_back(&o);
        }
    };
    fill(_listOfDustParticles, "Dust", {0.75f, 0.68f, 0.55f, 0.8f}, 1.2f, -0.2f);
    fill(_listOfBrickPlacementParticles, "Placement", {1.0f, 0.95f, 0.7f, 1.0f}, 0.9f, 0.8f);
}

// One counter serves both pools: a dust puff may use entry 0, the next placement burst entry 1 and
// the next puff entry 2. After 69 it returns to 0, so a burst still playing is cut short only when
// 70 further calls come within its lifetime.
void ParticleManagerScript::Show(std::vector<engine::GameObject*>& pool, engine::Transform& at) {
    if (pool.empty()) {
        return;
    }
    engine::GameObject& burst = *pool[static_cast<std::size_t>(_count) % pool.size()];
    burst.transform().SetPosition(at.Position());
    burst.SetActive(false); // a reused entry starts its burst again
    burst.SetActive(true);
    _count = (_count + 1) % burstsPerKind;
}

void ParticleManagerScript::ShowDustParticle(engine::Transform& at) {
    Show(_listOfDustParticles, at);
}

void ParticleManagerScript::ShowBrickParticle(engine::Transform& at) {
    Show(_listOfBrickPlacementParticles, at);
}

// Adds to the pool without clearing it, so a second call enlarges it. Copies wait parked, inactive
// and unrotated under this object; one without a BrickMovementScript is created but never handed
// out.
void ParticleManagerScript::Spawn(engine::GameObject* templ, int count,
                                  std::vector<Helpers::BrickMovementScript*>& pool) {
    if (templ == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject& piece = world().Instantiate(*templ, Helpers::BrickMovementScript::parkedAt,
                                                        glm::quat(1, 0, 0, 0), &gameObject());
        piece.SetActive(false);
        if (auto* script = piece.GetComponent<Helpers::BrickMovementScript>()) {
            pool.push_back(script);
        }
    }
}

void ParticleManagerScript::SpawnBrickParticles(int particleToSpawn) {
    Spawn(tempBrick, particleToSpawn, _listOfTemporaryBricks);
}

void ParticleManagerScript::SpawnWoodsParticles() {
    Spawn(tempWood, piecesPerKind, _listOfWood);
}

void ParticleManagerScript::SpawnMirrorsParticles() {
    Spawn(tempMirror, piecesPerKind, _listOfMirror);
}

// Steps first and then reads, so a pool of three gives entries 1, 2, 0, 1. The remainder uses the
// current size, which lets a pool grow between calls. Nobody hands pieces back: the rotation
// simply reaches the same piece again, whether or not it has landed.
Helpers::BrickMovementScript* ParticleManagerScript::Next(std::vector<Helpers::BrickMovementScript*>& pool,
                                                          int& count) {
    if (pool.empty()) {
        return nullptr;
    }
    count = (count + 1) % static_cast<int>(pool.size());
    return pool[static_cast<std::size_t>(count)];
}

Helpers::BrickMovementScript* ParticleManagerScript::GetBrickParticle() {
    return Next(_listOfTemporaryBricks, _brickCount);
}

Helpers::BrickMovementScript* ParticleManagerScript::GetWoodParticle() {
    return Next(_listOfWood, _woodCount);
}

Helpers::BrickMovementScript* ParticleManagerScript::GetMirrorParticle() {
    return Next(_listOfMirror, _mirrorCount);
}

void ParticleManagerScript::PieceLanded(Helpers::BrickMovementScript& piece, Helpers::PieceMaterial material,
                                        const glm::vec3& top) {
    ShowBrickParticle(piece.transform());
    // The sound and the money text are each skipped when their singleton is absent, so a scene
    // without them still shows the burst.
    if (auto* sounds = SoundManager::Instance) {
        switch (material) {
        case Helpers::PieceMaterial::Brick:
            sounds->PlayPlaceSound(SoundManager::Material::Brick);
            break;
        case Helpers::PieceMaterial::Wood:
            sounds->PlayPlaceSound(SoundManager::Material::Wood);
            break;
        case Helpers::PieceMaterial::Glass:
            sounds->PlayPlaceSound(SoundManager::Material::Glass);
            break;
        }
    }
    if (auto* gui = UiScripts::GamePlayGui::Instance) {
        gui->ShowItemEarning(top);
    }
}

} // namespace Other
