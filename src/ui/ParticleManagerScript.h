#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Helpers {
class BrickMovementScript;
}

namespace Other {

// The pools of carried pieces the workers throw at the building, handed out in turn.
// The dust and placement bursts come with the effects; until then ShowDustParticle
// and ShowBrickParticle show nothing.
class ParticleManagerScript : public engine::Behaviour {
public:
    static ParticleManagerScript* Instance;
    ParticleManagerScript();
    ~ParticleManagerScript() override;

    engine::GameObject* tempBrick = nullptr;
    engine::GameObject* tempWood = nullptr;
    engine::GameObject* tempMirror = nullptr;

    void ShowDustParticle(engine::Transform& /*at*/) {}
    void ShowBrickParticle(engine::Transform& /*at*/) {}

    // Adds carried bricks to the pool.
    void SpawnBrickParticles(int particleToSpawn);
    // 50 wooden and 50 glass pieces each.
    void SpawnWoodsParticles();
    void SpawnMirrorsParticles();

    // The next pooled piece of each kind; none when its pool is empty.
    Helpers::BrickMovementScript* GetBrickParticle();
    Helpers::BrickMovementScript* GetWoodParticle();
    Helpers::BrickMovementScript* GetMirrorParticle();

    static constexpr int piecesPerKind = 50;

private:
    void Spawn(engine::GameObject* templ, int count, std::vector<Helpers::BrickMovementScript*>& pool);
    static Helpers::BrickMovementScript* Next(std::vector<Helpers::BrickMovementScript*>& pool, int& count);

    std::vector<Helpers::BrickMovementScript*> _listOfTemporaryBricks;
    std::vector<Helpers::BrickMovementScript*> _listOfWood;
    std::vector<Helpers::BrickMovementScript*> _listOfMirror;
    int _brickCount = 0;
    int _woodCount = 0;
    int _mirrorCount = 0;
};

} // namespace Other
