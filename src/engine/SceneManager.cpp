/*
 * Keeps a table of named scene builders and replaces the active scene with a newly built one.
 * LoadScene and LoadSceneAsync only record a request; EndOfFrame later looks the name up again and
 * hands the entry to Switch, which also serves LoadImmediately directly. Scenes must be registered
 * before they are requested, since unknown names are refused at the request.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : _world(world), _active(std::make_unique<Scene>("Untitled", -1)) {}

void SceneManager::Register(std::string name, int buildIndex, Builder build) {
    _entries.push_back({std::move(name), buildIndex, std::move(build)});
}

// Linear search, so the first of two entries with the same name wins. The pointer refers into
// _entries and may dangle after the next Register.
const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (const auto& e : _entries) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

bool SceneManager::HasScene(std::string_view name) const { return FindEntry(name) != nullptr; }

std::string SceneManager::NameOf(int buildIndex) const {
    for (const auto& e : _entries) {
        if (e.buildIndex == buildIndex) {
            return e.name;
        }
    }
    return {};
}

bool SceneManager::LoadScene(std::string_view name) {
    if (FindEntry(name) == nullptr) {
        EngineLog().Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // A single slot: a second request in the same frame replaces the first.
    _pending = std::string(name);
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOf(buildIndex);
    if (name.empty()) {
        EngineLog().Error("No scene has build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(name);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->_name = std::string(name);
    if (FindEntry(name) == nullptr) {
        EngineLog().Error("Scene '" + std::string(name) + "' is not registered");
        // A refused load comes back already done with progress still 0; it is not queued, so
        // onCompleted is not called for it.
        op->_done = true;
        return op;
    }
    _async.push_back(op);
    return op;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    return LoadSceneAsync(NameOf(buildIndex));
}

void SceneManager::EndOfFrame() {
    // Asynchronous loads "load" for a frame, then wait for activation.
    for (auto it = _async.begin(); it != _async.end();) {
        auto op = *it;
        ++op->_framesWaited;
        // Progress goes 0.45, then 0.9, so the earliest activation is the second EndOfFrame after
        // the request.
        op->_progress = std::min(0.9f, 0.45f * static_cast<float>(op->_framesWaited));
        if (op->_progress >= 0.9f && op->allowSceneActivation) {
            // Leaves the queue before Switch, because a builder may queue another load and so
            // invalidate the iterator; op keeps the load alive.
            it = _async.erase(it);
            if (const Entry* e = FindEntry(op->_name)) {
                Switch(*e);
            }
            op->_progress = 1.0f;
            op->_done = true;
            if (op->onCompleted) {
                op->onCompleted();
            }
            // A waiting LoadScene request stays in _pending until a later call.
            return; // one switch per frame
        }
        ++it;
    }
    if (!_pending.empty()) {
        // Emptied before the switch, so a LoadScene made by the builder survives for the next
        // frame.
        std::string name = std::move(_pending);
        _pending.clear();
        if (const Entry* e = FindEntry(name)) {
            Switch(*e);
        }
    }
}

void SceneManager::LoadImmediately(std::string_view name) {
    if (const Entry* e = FindEntry(name)) {
        Switch(*e);
    } else {
        EngineLog().Error("Scene '" + std::string(name) + "' is not registered");
    }
}

void SceneManager::UnloadActive() {
    if (_active) {
        _world.DestroyScene(*_active);
    }
}

void SceneManager::Switch(const Entry& entry) {
    // The new scene exists before the old one is torn down, so an object that
    // an OnDisable or OnDestroy of the leaving scene creates joins the scene
    // that stays instead of the one being freed.
    std::unique_ptr<Scene> leaving = std::exchange(_active, std::make_unique<Scene>(entry.name, entry.buildIndex));
    _world.DestroyScene(*leaving);
    leaving.reset();
    EngineLog().Info("Scene loaded: " + entry.name);
    // Runs last, when ActiveScene() already returns the new scene.
    entry.build(_world);
}

} // namespace engine
