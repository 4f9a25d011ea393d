/*
 * Shows the loading overlay, then runs one coroutine that polls `abLoaded` every frame, pauses,
 * starts the background load and holds back its activation for a second pause.
 */
#include "world/LoadScene.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "world/LoadingAnimation.h"

void LoadScene::Start() {
    if (auto* loading = LoadingAnimation::Instance) {
        loading->EnableMe(); // hidden again once the building stands
    }
    StartCoroutine(LoadTheScene());
}

engine::Routine LoadScene::LoadTheScene() {
    while (!abLoaded) {
        co_await engine::NextFrame{};
    }
    _readyAt = world().time().time;
    co_await engine::WaitForSeconds{waitBeforeLoad};
    _operation = world().scenes().LoadSceneAsync(gamePlayScene);
    // A load already done this early counts as a failure, so nothing is left to activate.
    if (_operation == nullptr || _operation->IsDone()) {
        engine::CrashLog().Error("Exception occur at LoadScene no scene named " + gamePlayScene);
        co_return;
    }
    _operation->allowSceneActivation = false;
    co_await engine::WaitForSeconds{waitBeforeActivation};
    _operation->allowSceneActivation = true;
}
