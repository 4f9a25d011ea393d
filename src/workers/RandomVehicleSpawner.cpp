/*
 * Shows a randomly picked vehicle at a fixed interval; the object is switched off at wake-up in
 * the world window, and an empty list or a spawn time of zero or less starts no timer.
 */
#include "workers/RandomVehicleSpawner.h"

#include "buildings/BuildingOrderManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"

void RandomVehicleSpawner::Awake() {
    if (Managers::BuildingOrderManager::flagIsWorldWindow) {
        gameObject().SetActive(false);
    }
}

void RandomVehicleSpawner::Start() {
    if (vehicles.empty() || spawnTime <= 0) {
        return;
    }
    const auto every = static_cast<float>(spawnTime);
    InvokeRepeating("SpawnVehicle", every, every, [this] { SpawnVehicle(); });
}

void RandomVehicleSpawner::SpawnVehicle() {
    if (vehicles.empty()) {
        return;
    }
    // The world's seeded draw, so that a headless run repeats itself.
    const int pick = world().random().Range(0, static_cast<int>(vehicles.size()));
    engine::GameObject* v = vehicles[static_cast<std::size_t>(pick)];
    // A null entry or a vehicle already out uses up this turn: nothing else is drawn until the
    // next interval.
    if (v != nullptr && !v->ActiveSelf()) {
        v->SetActive(true);
    }
}
