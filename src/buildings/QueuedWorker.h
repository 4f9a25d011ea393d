#pragma once

namespace Helpers {

// A worker as the queue of a unit moves it: declared here, below the crew, and
// implemented by the crew's worker (workers/EmployeeScript).
class QueuedWorker {
public:
    // The worker now belongs to unit `unitIndex` of group `workerGroupIndex`.
    virtual void JoinUnit(int unitIndex, int workerGroupIndex) = 0;
    // The queue sends this worker, at its head, on a trip.
    virtual void ReadyToMoveTowardTarget() = 0;
    // The queue sends this worker into the finished building.
    virtual void MoveInHouse() = 0;
    // The worker's queue place becomes `index`.
    virtual void UpdatePositionInQueue(int index) = 0;
    // A worker fresh from a bus enters the line at waypoint `targetIndex`.
    virtual void UpdatePositionInQueue(int index, int targetIndex, bool changeDirection) = 0;

protected:
    QueuedWorker() = default;
    QueuedWorker(const QueuedWorker&) = default;
    QueuedWorker& operator=(const QueuedWorker&) = default;
    ~QueuedWorker() = default;
};

} // namespace Helpers
