/*
 * Runs a unit's queue as a countdown that StartWorking releases. Update runs it down, sends the
 * head off through RemoveFromQueue and rearms the time for the next worker. RemoveFromQueue then
 * moves the others up through UpdatePosition, so a worker's place stays equal to its index in the
 * list.
 */
#include "buildings/BuildingUnitScript.h"

#include "buildings/WorkSite.h"
#include "engine/World.h"

#include <algorithm>

namespace BuildingScripts {

void BuildingUnitScript::Update() {
    if (listOfEmployees.empty() || !_isStart) {
        return;
    }
    if (_time >= 0.0f) {
        const float boost =
            Managers::WorkSite::Current != nullptr ? Managers::WorkSite::Current->boostFactor : 1.0f;
        _time -= world().time().deltaTime * waitingFactor * boost;
    }
    if (_time >= 0.0f) {
        return;
    }
    RemoveFromQueue();
    _isStart = false;
    _time = timeToComplete;
    // The queue is counted after its head has left: a line of 7 leaves 6 and adds 0.5, one of 6
    // leaves 5 and subtracts 0.5. The lower bound of 1 below keeps the countdown moving.
    waitingFactor += static_cast<int>(listOfEmployees.size()) > longQueue ? factorStep : -factorStep;
    waitingFactor = std::max(std::min(waitingFactor, _defaultWaitingFactor + factorHeadroom), 1.0f);
}

void BuildingUnitScript::AddToQueue(Helpers::QueuedWorker* emp, bool isSpawned) {
    if (emp == nullptr) {
        return;
    }
    listOfEmployees.push_back(emp);
    const int place = static_cast<int>(listOfEmployees.size()) - 1;
    if (isSpawned) {
        emp->UpdatePositionInQueue(place, targetIndexForEmployee, true);
    } else {
        emp->UpdatePositionInQueue(place);
    }
}

void BuildingUnitScript::RemoveFromQueue() {
    if (listOfEmployees.empty()) {
        return;
    }
    Helpers::QueuedWorker* head = listOfEmployees.front();
    listOfEmployees.erase(listOfEmployees.begin());
    auto* gm = Managers::WorkSite::Current;
    if (head != nullptr) {
        if (gm != nullptr && gm->IsBuildingCompleted()) {
            head->MoveInHouse();
        } else {
            head->ReadyToMoveTowardTarget();
        }
    }
    UpdatePosition();
}

// A null entry is skipped but still takes up a place number.
void BuildingUnitScript::UpdatePosition() {
    for (std::size_t i = 0; i < listOfEmployees.size(); ++i) {
        if (listOfEmployees[i] != nullptr) {
            listOfEmployees[i]->UpdatePositionInQueue(static_cast<int>(i));
        }
    }
}

} // namespace BuildingScripts
