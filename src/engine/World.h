#pragma once

#include "engine/BehaviourList.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Random.h"
#include "engine/ScratchPool.h"
#include "engine/SystemClock.h"
#include "engine/Time.h"
#include "engine/WorldSystem.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler;
class RoutineRunner;
class TweenManager;
class SceneManager;

// Everything a running game holds: its objects, time, random source, calls,
// routines, tweens, scenes and services. One frame is one call to Step().
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world being stepped or most recently created (cleared when it dies).
    static World* Current() { return _current; }

    // Objects. New roots join the active scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // An inactive-forever object tree to be copied with Instantiate.
    GameObject& CreateTemplate(std::string name);
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    // Destroyed at the end of the frame (after OnDisable and OnDestroy).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Runs the destruction now (not from inside a callback of the same object).
    void DestroyImmediate(GameObject& object);

    // Finds an active object by path from a root ("Canvas/Panel/Button").
    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const { return _objects.size(); }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : _objects) {
            if (!includeInactive && !o->ActiveInHierarchy()) {
                continue;
            }
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : _objects) {
            if (!includeInactive && !o->ActiveInHierarchy()) {
                continue;
            }
            for (T* t : o->GetComponents<T>()) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Changes whenever an object or a component comes or goes (not when one is
    // activated): lists of components gathered at one version hold at that version.
    // Unique across worlds, so a list kept from another world never matches.
    std::uint64_t StructureVersion() const { return _structureVersion; }

    // Keeps the object tree alive across scene changes.
    void DontDestroyOnLoad(GameObject& object);

    // One frame of dt seconds (unscaled).
    void Step(float dt);

    // Application events, delivered to every active and enabled behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // The game asks to end (its quit confirmation): the window, or the headless runner,
    // then ends the launch as if the player had closed the window.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Random& random() { return _random; }
    // The wall clock the game reads moments from: the system's unless a runner
    // or a test hands in its own, which must outlive the world.
    const Clock& clock() const { return *_clock; }
    void SetClock(const Clock& clock) { _clock = &clock; }
    MainThreadQueue& mainThread() { return _mainThread; }
    Scheduler& scheduler() { return *_scheduler; }
    RoutineRunner& routines() { return *_routines; }
    TweenManager& tweens() { return *_tweens; }
    SceneManager& scenes() { return *_scenes; }
    const SceneManager& scenes() const { return *_scenes; }

    // Services owned by the world, one per type.
    template <class T, class... Args> T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _systemIndex[std::type_index(typeid(T))] = owned.get();
        _systems.push_back(std::move(owned));
        return ref;
    }
    template <class T> T* GetSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    std::size_t ActiveBehaviourCount() const { return _registered.Live(); }

    // Engine internals used by GameObject, Behaviour and SceneManager.
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void ForgetBehaviour(Behaviour& b);
    void DestroyScene(Scene& scene);
    void MoveRootToScene(GameObject& root, Scene* scene);
    void StructureChanged();
    // Working lists for a frame's passes over objects, components and behaviours.
    ScratchPool<WeakRef<GameObject>>& objectLists() { return _objectLists; }
    ScratchPool<WeakRef<Component>>& componentLists() { return _componentLists; }
    ScratchPool<Behaviour*>& behaviourLists() { return _behaviourLists; }

private:
    bool _quitRequested = false;
    std::uint64_t _structureVersion = 0;
    GameObject& NewObject(std::string name, GameObject* parent);
    GameObject& InstantiateAt(const GameObject& original, GameObject* parent, const glm::vec3* position,
                              const glm::quat* rotation);
    GameObject& CopyTree(const GameObject& original, GameObject* parent, CloneMap& map);
    void RunStarts();
    void RunFixedSteps();
    void CompactUpdateList();
    void ProcessDestroyQueue();
    void DestroyTree(GameObject& object);
    void DestroyTrees(const std::vector<WeakRef<GameObject>>& tops);
    void Erase(GameObject& object);
    // The passes of a frame: each calls its method on the behaviours that have one.
    enum Pass { UpdatePass, LateUpdatePass, FixedUpdatePass, passCount };
    template <class F> void ForEachActive(Pass pass, std::uint8_t idle, F&& f);

    static World* _current;
    World* _previous = nullptr;

    Time _time;
    Random _random;
    SystemClock _systemClock;
    const Clock* _clock = &_systemClock;
    MainThreadQueue _mainThread;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<WorldSystem>> _systems;
    std::unordered_map<std::type_index, WorldSystem*> _systemIndex;

    std::vector<std::unique_ptr<GameObject>> _objects;
    // Every active and enabled behaviour (for the application events), and for each
    // pass those that do something in it: most behaviours have an Update and nothing
    // else, and a crew of hundreds should not be called for nothing twice a frame.
    BehaviourList _registered{0};
    std::array<BehaviourList, passCount> _passes{BehaviourList{1}, BehaviourList{2}, BehaviourList{3}};
    std::vector<Behaviour*> _startQueue;
    std::vector<WeakRef<GameObject>> _destroyQueue;
    std::vector<WeakRef<Component>> _componentDestroyQueue;
    ScratchPool<WeakRef<GameObject>> _objectLists;
    ScratchPool<WeakRef<Component>> _componentLists;
    ScratchPool<Behaviour*> _behaviourLists;
    double _fixedAccumulator = 0.0;
    int _iterating = 0;
    bool _tearingDown = false;
};

} // namespace engine
