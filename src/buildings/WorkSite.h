#pragma once

#include "buildings/Bricks.h"
#include "engine/Material.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Managers {

// The landmark under construction as its own scripts and the crew see it: the item
// records of the working groups, how fast and in which look the crew works, and the
// few operations they call. Declared here, below the crew and the game manager; the
// game manager is the one work site (it derives from this and sets `Current` as it
// sets its `Instance`), so the scripts below it never include it.
class WorkSite {
public:
    // The running game's site, or nullptr before the gameplay scene has one.
    static inline WorkSite* Current = nullptr;

    WorkSite() = default;
    WorkSite(const WorkSite&) = delete;
    WorkSite& operator=(const WorkSite&) = delete;

    std::vector<Bricks> bricks;
    int _totalBrickCount = 0;
    int CurrentWorkingIndex = 0;
    float boostFactor = 1.0f;
    float CurrentSpeed = 2.0f;
    bool IsBoostEnable = false;
    bool IsTap = false;
    float BrickXSize = 1.0f;
    engine::Material tempBrickMaterial;
    engine::Material goldenBrickMaterial{"golden", {1.0f, 0.82f, 0.2f, 1.0f}, 0.6f};

    bool IsBuildingCompleted() const { return _isBuildingCompleted; }
    bool UseGoldenBrick() const { return _useGoldenBrick; }
    bool IsSuperEmployeeEnable() const { return _isSuperEmployeeEnable; }
    bool TempBooster() const { return _tempBooster; }
    int GetCurrentWorld() const { return CurrentWorkingIndex; }
    int GetTotalBricksCount() const { return _totalBrickCount; }
    // A record for group `workingIndex` when it is the next one.
    void AddNewUnitBricks(int workingIndex) {
        if (workingIndex == static_cast<int>(bricks.size())) {
            bricks.emplace_back();
        }
    }

    // The next item for a worker of the group, or nullptr when it has nothing left.
    virtual engine::GameObject* GetCurrentBrick(int workingGroupIndex) = 0;
    // A group's items are registered: its lane starts working.
    virtual void StartWorking(int unit) = 0;
    // Pays one placed item.
    virtual void UpdateMoney() = 0;
    virtual void UnloadResourceBuilding() = 0;
    virtual void ShowOrnamentPanelOnBuildingComplete() = 0;
    // Workers unlocked so far and the most this landmark takes (the house card's "3/12").
    virtual int UnlockedWorkers() const = 0;
    virtual int MaxWorkers() const = 0;

protected:
    ~WorkSite() = default;

    bool _isBuildingCompleted = false;
    bool _useGoldenBrick = false;
    bool _isSuperEmployeeEnable = false;
    bool _tempBooster = false;
};

} // namespace Managers
