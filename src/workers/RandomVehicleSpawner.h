#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

// Sets scenery traffic going: every `spawnTime` seconds (the first time that long
// after it wakes) one of `vehicles`, drawn at random, is shown; one already on its
// way is left alone.
class RandomVehicleSpawner : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> vehicles;
    std::int32_t spawnTime = 10;

    // On the world map's turntable the scenery it carries (its object and children)
    // stays hidden: the landmark is shown alone.
    void Awake() override;
    void Start() override;
    void SpawnVehicle();
};
