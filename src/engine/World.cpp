/*
 * Owns the game objects of a world and drives them frame by frame. Behaviours enter through
 * Register, which puts them on the registered list, the lists of the passes they take part in and,
 * before their first Start, the start queue. Step works through these in a fixed order, from
 * starts through fixed steps, Update and LateUpdate to destruction. Destroy only queues;
 * ProcessDestroyQueue does the work near the end of the frame. Callbacks may add or remove objects
 * meanwhile, so loops run by index, behaviour lists are not compacted during a pass and the
 * destroy queues hold weak references.
 */
#include "engine/World.h"

#include <algorithm>
#include <atomic>

#include "engine/Log.h"
#include "engine/RoutineRunner.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/TweenManager.h"

namespace engine {

World* World::_current = nullptr;

namespace {
// Restores the previous current world when a call returns.
class CurrentWorld {
public:
    // _saved reads the slot in the initialiser list, before the body overwrites it. Scopes nest,
    // so a world stepped from within another's callback gives way to the outer one on return.
    CurrentWorld(World*& slot, World* world) : _slot(slot), _saved(slot) { _slot = world; }
    ~CurrentWorld() { _slot = _saved; }
    CurrentWorld(const CurrentWorld&) = delete;
    CurrentWorld& operator=(const CurrentWorld&) = delete;

private:
    World*& _slot;
    World* _saved;
};
} // namespace

World::World()
    : _scheduler(std::make_unique<Scheduler>(*this)), _routines(std::make_unique<RoutineRunner>(*this)),
      _tweens(std::make_unique<TweenManager>()), _scenes(std::make_unique<SceneManager>(*this)) {
    _previous = _current;
    _current = this;
    // Gives even an empty world a version above 0, so a list cached at version 0 does not match
    // it.
    StructureChanged();
}

World::~World() {
    _tearingDown = true;
    CurrentWorld scope(_current, this);
    // Like an application exit: everything is disabled, then destroyed, then freed.
    for (auto& o : _objects) {
        o->_dying = true;
    }
    // Counted by index because OnDisable may create objects and make the vector reallocate.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (_objects[i]->_transform.Parent() == nullptr) {
            _objects[i]->RefreshActive();
        }
    }
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        for (std::size_t c = 0; c < _objects[i]->_components.size(); ++c) {
            auto* b = _objects[i]->_components[c]->AsBehaviour();
            if (b != nullptr && b->_awoken) {
                // Cleared before the call, so a behaviour gets one OnDestroy even if its
                // destruction is reached again. Those that have not awoken get none.
                b->_awoken = false;
                b->OnDestroy();
            }
        }
    }
    // ForgetBehaviour leaves tweens alone while _tearingDown is set; they all go here, while their
    // targets still exist.
    _tweens->KillAll(false);
    // Objects are freed before the systems, so a component's destructor can still reach a service.
    _objects.clear();
    _systems.clear();
    if (_current == this) {
        _current = _previous;
    }
    _previous = nullptr;
}

// The counter is shared by all worlds and atomic. If one world takes 1 and a second takes 2, the
// first moves on to 3 at its next change, so no two worlds share a version.
void World::StructureChanged() {
    static std::atomic<std::uint64_t> next{0};
    _structureVersion = ++next;
}

// Adds the object without activating it: callers decide when to run RefreshActive, which lets
// Instantiate finish a tree first.
GameObject& World::NewObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *owned;
    // Must equal the object's slot in _objects; Erase relies on it to find the object without a
    // search.
    o._worldIndex = _objects.size();
    o._scene = parent != nullptr ? parent->_scene : _scenes->ActiveScene();
    _objects.push_back(std::move(owned));
    StructureChanged();
    if (parent != nullptr) {
        o._transform.SetParent(&parent->_transform, false);
    }
    return o;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    GameObject& o = NewObject(std::move(name), parent);
    o.RefreshActive();
    return o;
}

// Unlike CreateObject this does not call RefreshActive, and Find passes over the object when it
// matches root names.
GameObject& World::CreateTemplate(std::string name) {
    GameObject& o = NewObject(std::move(name), nullptr);
    o._template = true;
    return o;
}

// Copies depth first and records each original with its copy in the map. References inside
// components are not translated here, since their targets may not have been copied yet;
// InstantiateAt does that afterwards.
GameObject& World::CopyTree(const GameObject& original, GameObject* parent, CloneMap& map) {
    GameObject& copy = NewObject(original._name, nullptr);
    if (parent == nullptr) {
        copy._template = true; // keeps the tree quiet until it is complete
    } else {
        copy._transform.SetParent(&parent->_transform, false);
    }
    map.Add(&original, &copy);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._transform.SetLocalPosition(original._transform.LocalPosition());
    copy._transform.SetLocalRotation(original._transform.LocalRotation());
    copy._transform.SetLocalScale(original._transform.LocalScale());
    for (const auto& c : original._components) {
        // A component already queued for destruction is left out of the copy.
        if (c->IsDestroyRequested()) {
            continue;
        }
        std::unique_ptr<Component> cloned = c->Clone();
        if (!cloned) {
            EngineLog().Warning("Instantiate: a component of '" + original._name + "' cannot be copied");
            continue;
        }
        cloned->_owner = &copy;
        copy._components.push_back(std::move(cloned));
        StructureChanged();
    }
    for (Transform* child : original._transform.Children()) {
        CopyTree(child->gameObject(), &copy, map);
    }
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    return InstantiateAt(original, parent, nullptr, nullptr);
}

GameObject& World::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    return InstantiateAt(original, parent, &position, &rotation);
}

// Works in three stages: copy the tree, let the components translate their references through the
// map, then attach, place and wake it. The parent is attached only after copying, so an object
// instantiated beneath itself does not copy its own copy.
GameObject& World::InstantiateAt(const GameObject& original, GameObject* parent, const glm::vec3* position,
                                 const glm::quat* rotation) {
    CloneMap map;
    GameObject& root = CopyTree(original, nullptr, map);
    std::vector<GameObject*> copies;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        copies.push_back(o);
        for (Transform* child : o->_transform.Children()) {
            stack.push_back(&child->gameObject());
        }
    }
    // Runs once the map is complete, because a component may refer to an object anywhere in the
    // tree.
    for (GameObject* o : copies) {
        for (auto& c : o->_components) {
            c->OnCloned(map);
        }
    }
    if (parent != nullptr) {
        root._transform.SetParent(&parent->_transform, false);
    } else {
        MoveRootToScene(root, _scenes->ActiveScene());
    }
    // Placed before it wakes, so that Awake sees the final pose.
    if (position != nullptr) {
        root._transform.SetPosition(*position);
    }
    if (rotation != nullptr) {
        root._transform.SetRotation(*rotation);
    }
    // The flag has to go before RefreshActive, or the tree would stay quiet.
    root._template = false;
    root.RefreshActive();
    return root;
}

// Only marks and queues, so the object stays usable for the rest of the frame and a repeated
// request does nothing. The queue holds a weak reference, as the object may be destroyed by
// another route first.
void World::Destroy(GameObject& object) {
    if (object._destroyRequested) {
        return;
    }
    object._destroyRequested = true;
    _destroyQueue.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component._destroyRequested) {
        return;
    }
    component._destroyRequested = true;
    _componentDestroyQueue.emplace_back(component);
}

void World::DestroyImmediate(GameObject& object) { DestroyTree(object); }

GameObject* World::Find(std::string_view path, bool includeInactive) const {
    // "Canvas/Panel/Button" splits into "Canvas" and "Panel/Button". Without a slash the whole
    // path is the root name and the rest is empty.
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& o : _objects) {
        if (o->_transform.Parent() != nullptr || o->_name != rootName || o->_template) {
            continue;
        }
        // If this root has no match, or only an inactive one, the search goes on to further roots
        // of the same name.
        Transform* t = rest.empty() ? &o->_transform : o->_transform.Find(rest);
        if (t != nullptr && (includeInactive || t->gameObject().ActiveInHierarchy())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects) {
        if (o->ActiveInHierarchy() && o->_tag == tag) {
            out.push_back(o.get());
        }
    }
    return out;
}

// Includes inactive roots and templates.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects) {
        if (o->_transform.Parent() == nullptr) {
            out.push_back(o.get());
        }
    }
    return out;
}

// The scene is stored on every object, so the whole tree is walked, with an explicit stack instead
// of recursion.
void World::MoveRootToScene(GameObject& root, Scene* scene) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = scene;
        for (Transform* child : o->_transform.Children()) {
            stack.push_back(&child->gameObject());
        }
    }
}

// Moves the whole tree from its root, so the object's ancestors and siblings persist too.
void World::DontDestroyOnLoad(GameObject& object) {
    MoveRootToScene(object._transform.Root().gameObject(), &_scenes->PersistentScene());
}

void World::Register(Behaviour& b) {
    // A behaviour switched off and on again (a pooled effect) leaves a hole and joins at
    // the end; between frames nothing closes the holes, so close them before a list
    // would grow (the order stays the same).
    if (_registered.Full() || _passes[UpdatePass].Full() || _passes[LateUpdatePass].Full() ||
        _passes[FixedUpdatePass].Full()) {
        CompactUpdateList();
    }
    b._registered = true;
    _registered.Add(b);
    // The order must match the enum Pass, since p indexes both this table and _passes.
    const std::uint8_t idle[passCount] = {Behaviour::idleUpdate, Behaviour::idleLateUpdate,
                                          Behaviour::idleFixedUpdate};
    for (int p = 0; p < passCount; ++p) {
        if ((b._idlePasses & idle[p]) == 0) {
            _passes[p].Add(b);
        } else {
            _passes[p].Skip(b);
        }
    }
    // Start is queued once: a behaviour that has started, or is still waiting in the queue, is not
    // added again when it is re-enabled.
    if (!b._started && !b._pendingStart) {
        b._pendingStart = true;
        _startQueue.push_back(&b);
    }
}

// Stops the routines but leaves scheduled calls and tweens, which go only in ForgetBehaviour. A
// second call returns at once.
void World::Unregister(Behaviour& b) {
    if (!b._registered) {
        return;
    }
    b._registered = false;
    _registered.Remove(b);
    for (BehaviourList& pass : _passes) {
        pass.Remove(b);
    }
    _routines->StopAll(b);
}

void World::ForgetBehaviour(Behaviour& b) {
    Unregister(b);
    if (b._pendingStart) {
        // Blanked instead of erased; RunStarts skips null entries.
        std::replace(_startQueue.begin(), _startQueue.end(), &b, static_cast<Behaviour*>(nullptr));
        b._pendingStart = false;
    }
    _scheduler->CancelAll(b);
    // Needed although Unregister does the same, because Unregister returns early for a behaviour
    // that is already off.
    _routines->StopAll(b);
    if (!_tearingDown) {
        _tweens->Kill(&b, false);
    }
}

void World::CompactUpdateList() {
    // Closing holes during a pass would shift entries under its index, so that some would be
    // passed over.
    if (_iterating > 0) {
        return;
    }
    _registered.Compact();
    for (BehaviourList& pass : _passes) {
        pass.Compact();
    }
}

void World::RunStarts() {
    // Behaviours enabled by a Start get their own Start in the same pass.
    for (int round = 0; round < 16 && !_startQueue.empty(); ++round) {
        auto batch = _behaviourLists.Take();
        // After the swap, behaviours registered by a Start collect in _startQueue for the next
        // round and do not disturb the batch being walked.
        batch->swap(_startQueue);
        for (Behaviour*& b : *batch) {
            if (b == nullptr) {
                continue;
            }
            b->_pendingStart = false;
            // A behaviour switched off since it was queued gets no Start now; with _pendingStart
            // cleared, Register can queue it again.
            if (b->_registered && !b->_started) {
                // Set before the call, so switching itself off and on inside Start does not queue
                // a second one.
                b->_started = true;
                b->Start();
            }
        }
    }
}

// Calls f on the started behaviours of a pass. The size is read once, so those registered during
// the pass wait for the next one.
template <class F> void World::ForEachActive(Pass pass, std::uint8_t idle, F&& f) {
    ++_iterating;
    BehaviourList& list = _passes[pass];
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list.At(i);
        if (b != nullptr && b->_started) {
            f(*b);
            // Its class left the method as it is: the pass has no more to call it for.
            if ((b->_idlePasses & idle) != 0 && list.At(i) == b) {
                // The comparison with At(i) matters because the call may have switched b off,
                // which already took it out of this slot.
                list.Remove(*b);
            }
        }
    }
    --_iterating;
    CompactUpdateList();
}

// Turns scaled frame time into steps of equal length. With a step of 0.02 and a frame of 0.05, two
// steps run and 0.01 carries over to the next frame.
void World::RunFixedSteps() {
    constexpr int kMaxFixedSteps = 8;
    _fixedAccumulator += _time.deltaTime;
    const float step = _time.fixedDeltaTime;
    if (step <= 0.0f) {
        return;
    }
    int n = 0;
    _time.inFixedStep = true;
    while (_fixedAccumulator >= step && n < kMaxFixedSteps) {
        _fixedAccumulator -= step;
        ForEachActive(FixedUpdatePass, Behaviour::idleFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
                for (std::size_t i = 0; i < _systems.size(); ++i) {
            _systems[i]->FixedStep(*this, step);
        }
        ++n;
    }
    if (n == kMaxFixedSteps) {
        // Drops the backlog after a long frame. A 1 second frame at 0.02 runs 8 steps and cuts the
        // remaining 0.84 to 0.02, so the game slows down instead of falling further behind.
        _fixedAccumulator = std::min<double>(_fixedAccumulator, step);
    }
    _time.inFixedStep = false;
}

// The order of the calls below is a contract with game code: moving one changes what the later
// ones see in the same frame.
void World::Step(float dt) {
    CurrentWorld scope(_current, this);
    dt = std::max(0.0f, dt);
    _time.unscaledDeltaTime = dt;
    // At a timeScale of 0.5, a dt of 0.016 gives a deltaTime of 0.008, while the unscaled clocks
    // still advance by 0.016.
    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += dt;
    _time.realtimeSinceStartup += dt;
    ++_time.frameCount;

    _mainThread.Pump();
    // By index: a hook may add a system (services are created on first use).
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->BeginFrame(*this);
    }
    // Comes before the passes because ForEachActive skips behaviours that have not started.
    RunStarts();
    RunFixedSteps();
    ForEachActive(UpdatePass, Behaviour::idleUpdate, [](Behaviour& b) { b.Update(); });
        for (std::size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->AfterUpdate(*this);
    }
    _scheduler->Run();
    _routines->RunFrame();
    // Receives scaled and unscaled time. Running before LateUpdate lets that pass see this frame's
    // tweened values.
    _tweens->Update(_time.deltaTime, dt);
    _time.inLateUpdate = true;
    ForEachActive(LateUpdatePass, Behaviour::idleLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    _time.inLateUpdate = false;
        for (std::size_t i = 0; i < _systems.size(); ++i) {
        _systems[i]->AfterLateUpdate(*this);
    }
    _routines->RunEndOfFrame();
    ProcessDestroyQueue();
    _scenes->EndOfFrame();
    // A second run takes what the scene manager's end of frame queued, so it does not linger into
    // the next frame.
    ProcessDestroyQueue();
    CompactUpdateList();
}

// Goes through _registered, not the pass lists, and does not check _started, so the event may
// arrive before Start. Raising _iterating keeps entries in place while handlers switch behaviours
// on or off.
void World::SendApplicationPause(bool paused) {
    CurrentWorld scope(_current, this);
    ++_iterating;
    for (std::size_t i = 0, n = _registered.Size(); i < n; ++i) {
        if (Behaviour* b = _registered.At(i)) {
            b->OnApplicationPause(paused);
        }
    }
    --_iterating;
    CompactUpdateList();
}

void World::SendApplicationFocus(bool focused) {
    CurrentWorld scope(_current, this);
    ++_iterating;
    for (std::size_t i = 0, n = _registered.Size(); i < n; ++i) {
        if (Behaviour* b = _registered.At(i)) {
            b->OnApplicationFocus(focused);
        }
    }
    --_iterating;
    CompactUpdateList();
}

// Only notifies the behaviours; it neither sets the quit request nor destroys anything.
void World::SendApplicationQuit() {
    CurrentWorld scope(_current, this);
    ++_iterating;
    for (std::size_t i = 0, n = _registered.Size(); i < n; ++i) {
        if (Behaviour* b = _registered.At(i)) {
            b->OnApplicationQuit();
        }
    }
    --_iterating;
    CompactUpdateList();
}

void World::ProcessDestroyQueue() {
    // Callbacks may queue more destruction, handled in further rounds. The cap of 64 keeps an
    // endless chain from hanging the frame; the rest stays queued.
    for (int round = 0; round < 64 && (!_destroyQueue.empty() || !_componentDestroyQueue.empty()); ++round) {
        auto components = _componentLists.Take();
        components->swap(_componentDestroyQueue);
        for (auto& ref : *components) {
            Component* c = ref.Get();
            if (c == nullptr) {
                continue;
            }
            GameObject& owner = c->gameObject();
            if (auto* b = c->AsBehaviour()) {
                if (b->_registered) {
                    // Off the lists before OnDisable, and OnDisable before OnDestroy.
                    Unregister(*b);
                    b->OnDisable();
                }
                if (b->_awoken) {
                    b->_awoken = false;
                    b->OnDestroy();
                }
            }
            auto& list = owner._components;
            // Looked up only after the callbacks, since they may have changed the list.
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                list.erase(it);
                StructureChanged();
            }
        }
        auto objects = _objectLists.Take();
        objects->swap(_destroyQueue);
        for (auto& ref : *objects) {
            if (GameObject* o = ref.Get()) {
                DestroyTree(*o);
            }
        }
    }
}

void World::DestroyTree(GameObject& object) { DestroyTrees({WeakRef<GameObject>(object)}); }

void World::DestroyTrees(const std::vector<WeakRef<GameObject>>& tops) {
    // Every tree is marked first, then every object is disabled, then every
    // behaviour gets OnDestroy, then the objects are freed: an OnDisable that
    // saves still finds the rest of what is going away in place.
    std::vector<WeakRef<GameObject>> marked;
    // Holds the tops of the trees, used for both disabling and freeing; marked holds every object
    // in them.
    std::vector<WeakRef<GameObject>> disabled;
    for (const auto& top : tops) {
        GameObject* first = top.Get();
        // Skips a top that is already being destroyed, such as one listed twice or lying within an
        // earlier tree.
        if (first == nullptr || first->_dying) {
            continue;
        }
        disabled.push_back(top);
        std::vector<GameObject*> stack{first};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->_dying) {
                continue;
            }
            o->_dying = true;
            // Makes a later Destroy on this object return without queueing it.
            o->_destroyRequested = true;
            marked.emplace_back(*o);
            for (Transform* child : o->_transform.Children()) {
                stack.push_back(&child->gameObject());
            }
        }
    }
    for (auto& ref : disabled) {
        if (GameObject* o = ref.Get()) {
            o->RefreshActive(); // OnDisable for what was active
        }
    }
    for (auto& ref : marked) {
        GameObject* o = ref.Get();
        if (o == nullptr) {
            continue;
        }
        for (std::size_t c = 0; c < o->_components.size(); ++c) {
            auto* b = o->_components[c]->AsBehaviour();
            if (b != nullptr && b->_awoken) {
                b->_awoken = false;
                b->OnDestroy();
            }
        }
    }
    for (auto& ref : disabled) {
        GameObject* top = ref.Get();
        if (top == nullptr) {
            continue; // a callback destroyed it already
        }
        // Detached first, so a surviving parent does not keep a pointer to a freed child.
        top->_transform.SetParent(nullptr, false);
        Erase(*top);
    }
}

// Frees children before their parent. The child list is copied because freeing a child may alter
// the original.
void World::Erase(GameObject& object) {
    std::vector<Transform*> children = object._transform.Children();
    for (Transform* child : children) {
        Erase(child->gameObject());
    }
    std::size_t index = object._worldIndex;
    if (index >= _objects.size() || _objects[index].get() != &object) {
        return;
    }
    std::unique_ptr<GameObject> doomed = std::move(_objects[index]);
    if (index + 1 != _objects.size()) {
        // The last object fills the gap: of five objects, erasing slot 1 moves the one in slot 4
        // there and sets its index to 1. _objects therefore does not keep creation order.
        _objects[index] = std::move(_objects.back());
        _objects[index]->_worldIndex = index;
    }
    _objects.pop_back();
    // Freed only after the vector and indices are consistent again, so destructors that look at
    // the world find a valid list.
    doomed.reset();
    StructureChanged();
}

void World::DestroyScene(Scene& scene) {
    // Gathered first because DestroyTrees reorders _objects. Passing the roots together disables
    // the whole scene before the first OnDestroy.
    std::vector<WeakRef<GameObject>> roots;
    for (const auto& o : _objects) {
        if (o->_scene == &scene && o->_transform.Parent() == nullptr) {
            roots.emplace_back(*o);
        }
    }
    DestroyTrees(roots);
    // The scene is freed after this; nothing may keep pointing at it.
    for (const auto& o : _objects) {
        if (o->_scene == &scene) {
            o->_scene = _scenes->ActiveScene();
        }
    }
}

} // namespace engine
