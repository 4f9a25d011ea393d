#pragma once

#include "engine/Behaviour.h"
#include "workers/CrewEffects.h"

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Other {

// The pools of carried pieces the workers throw at the building, and of the dust and
// placement bursts, all filled in advance and handed out in turn: nothing is created
// per brick, so a pool never grows past its size however many work. The crew reaches
// them as its effects (workers/CrewEffects.h).
class ParticleManagerScript : public engine::Behaviour, public Helpers::CrewEffects {
public:
    static ParticleManagerScript* Instance;
    ParticleManagerScript();
    ~ParticleManagerScript() override;

    engine::GameObject* tempBrick = nullptr;
    engine::GameObject* tempWood = nullptr;
    engine::GameObject* tempMirror = nullptr;

    void Awake() override;
    // A dust puff or a placement burst at that place (the two pools share one turn).
    void ShowDustParticle(engine::Transform& at) override;
    void ShowBrickParticle(engine::Transform& at);

    // Adds carried bricks to the pool.
    void SpawnBrickParticles(int particleToSpawn);
    // 50 wooden and 50 glass pieces each.
    void SpawnWoodsParticles();
    void SpawnMirrorsParticles();

    // The next pooled piece of each kind; none when its pool is empty.
    Helpers::BrickMovementScript* GetBrickParticle() override;
    Helpers::BrickMovementScript* GetWoodParticle() override;
    Helpers::BrickMovementScript* GetMirrorParticle() override;
    // The burst, the placing sound and the floating money text.
    void PieceLanded(Helpers::BrickMovementScript& piece, Helpers::PieceMaterial material,
                     const glm::vec3& top) override;

    static constexpr int piecesPerKind = 50;
    static constexpr int burstsPerKind = 70;
    // One carried brick per worker the landmark allows: a smaller pool would take back
    // pieces still in flight, which then jump.
    static constexpr int maxCarriedBricks = 255;

    std::size_t BrickPoolSize() const { return _listOfTemporaryBricks.size(); }
    std::size_t BurstPoolSize() const { return _listOfDustParticles.size() + _listOfBrickPlacementParticles.size(); }

private:
    void Spawn(engine::GameObject* templ, int count, std::vector<Helpers::BrickMovementScript*>& pool);
    static Helpers::BrickMovementScript* Next(std::vector<Helpers::BrickMovementScript*>& pool, int& count);

    void Show(std::vector<engine::GameObject*>& pool, engine::Transform& at);

    std::vector<engine::GameObject*> _listOfDustParticles;
    std::vector<engine::GameObject*> _listOfBrickPlacementParticles;
    int _count = 0;
    std::vector<Helpers::BrickMovementScript*> _listOfTemporaryBricks;
    std::vector<Helpers::BrickMovementScript*> _listOfWood;
    std::vector<Helpers::BrickMovementScript*> _listOfMirror;
    int _brickCount = 0;
    int _woodCount = 0;
    int _mirrorCount = 0;
};

} // namespace Other
