#pragma once

#include "buildings/QueuedWorker.h"
#include "engine/Behaviour.h"

#include <cstdint>
#include <vector>

namespace BuildingScripts {

// The worker queue of one unit. The head worker starts a countdown when it reaches the
// head marker; at its end the head is sent off. A long queue dispatches ever faster, a
// short one slows back to the authored rate.
class BuildingUnitScript : public engine::Behaviour {
public:
    std::vector<Helpers::QueuedWorker*> listOfEmployees;
    float timeToComplete = 3.0f;
    std::int32_t targetIndexForEmployee = 10;
    float waitingFactor = 1.0f;
    float _time = 0.1f;
    bool _isStart = false;
    std::int32_t UnitIndex = 0;
    std::int32_t workerGroupIndex = 0;
    float _defaultWaitingFactor = 1.0f;

    void Awake() override { _defaultWaitingFactor = waitingFactor; }
    void Update() override;

    void AddToQueue(Helpers::QueuedWorker* emp, bool isSpawned);
    void RemoveFromQueue();
    void UpdatePosition();
    void StartWorking() { _isStart = true; }

    static constexpr int longQueue = 5;
    static constexpr float factorStep = 0.5f;
    static constexpr float factorHeadroom = 150.0f;
};

} // namespace BuildingScripts
