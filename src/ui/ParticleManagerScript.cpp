/*
 * Clones brick, wood and mirror templates into three pools and hands their pieces out round-robin.
 * The Spawn methods have to fill a pool before its getter can return anything but null. A getter
 * doesn't check whether a piece is still flying; BrickMovementScript::SetBrickPosition deals with
 * one that is thrown again early.
 */
#include "ui/ParticleManagerScript.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "workers/BrickMovementScript.h"

namespace Other {

ParticleManagerScript* ParticleManagerScript::Instance = nullptr;

ParticleManagerScript::ParticleManagerScript() {
    Instance = this;
}

ParticleManagerScript::~ParticleManagerScript() {
    // If a newer manager has taken over Instance, destroying the older one must not clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

// Appends to the pool, so a repeated call enlarges it. Clones start inactive at the parking
// position, as children of this object; one without a BrickMovementScript is created but not
// pooled.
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

Helpers::BrickMovementScript* ParticleManagerScript::Next(std::vector<Helpers::BrickMovementScript*>& pool,
                                                          int& count) {
    if (pool.empty()) {
        return nullptr;
    }
    // The counter moves before it is read: a fresh pool of three gives out 1, 2, 0, 1. Taking the
    // remainder by the current size keeps the index valid after the pool has grown.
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

} // namespace Other
