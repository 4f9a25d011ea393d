#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

#include <memory>
#include <string>

namespace engine {
class AsyncSceneLoad;
}

// The first scene's loader: waits until the remote settings are settled, then opens the
// game scene, loading it in the background with its activation held back for the
// loading screen's last two seconds.
class LoadScene : public engine::Behaviour {
public:
    // Set by the remote settings when they have finished or given up; false at launch.
    static inline bool abLoaded = false;

    // Scene value: the scene to open.
    std::string gamePlayScene = "Main Scene";
    // The two waits of the loading screen, in game seconds.
    float waitBeforeLoad = 2.0f;
    float waitBeforeActivation = 2.0f;

    void Start() override;

    // The background load once it has begun (for the loading screen and tests).
    const std::shared_ptr<engine::AsyncSceneLoad>& Operation() const { return _operation; }
    // Game time when `abLoaded` was first seen, or a negative number before.
    double ReadyAt() const { return _readyAt; }

private:
    engine::Routine LoadTheScene();

    std::shared_ptr<engine::AsyncSceneLoad> _operation;
    double _readyAt = -1.0;
};
