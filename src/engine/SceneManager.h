#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class World;

// Progress of an asynchronous scene load. The new scene is built only once
// activation is allowed; until then progress stops at 0.9.
class AsyncSceneLoad {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool allowSceneActivation = true;
    std::function<void()> onCompleted;

private:
    friend class SceneManager;
    std::string _name;
    int _framesWaited = 0;
    float _progress = 0.0f;
    bool _done = false;
};

// Scenes are built in code: each registered scene is a function that creates
// its objects. A change disables and destroys the old scene's objects (except
// persistent ones) at the end of the frame, then builds the new scene.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world);

    void Register(std::string name, int buildIndex, Builder build);
    bool HasScene(std::string_view name) const;
    std::string NameOf(int buildIndex) const;

    // Switches at the end of the frame. Unknown names are logged and ignored.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);

    Scene* ActiveScene() { return _active.get(); }
    const Scene* ActiveScene() const { return _active.get(); }
    Scene& PersistentScene() { return _persistent; }
    // Frame end: runs a pending switch.
    void EndOfFrame();
    // Builds a scene right away (start-up and tests).
    void LoadImmediately(std::string_view name);

    // Disables and destroys every non-persistent object (world teardown).
    void UnloadActive();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };
    const Entry* FindEntry(std::string_view name) const;
    void Switch(const Entry& entry);

    World& _world;
    std::vector<Entry> _entries;
    std::unique_ptr<Scene> _active;
    Scene _persistent{"DontDestroyOnLoad", -1};
    std::string _pending;
    std::vector<std::shared_ptr<AsyncSceneLoad>> _async;
};

} // namespace engine
