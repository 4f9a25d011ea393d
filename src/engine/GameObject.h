/*
 * Defines the scene object and the template searches over its components and relatives. Components
 * are owned in attachment order, and the searches skip those whose destruction is requested though
 * they are still stored. Searches downwards recurse through the transform's children and those
 * upwards follow its parents. Two flags describe activity: the object's own switch and a cached
 * result that also depends on its ancestors. The CloneMap lookups sit at the end because they need
 * the complete GameObject.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/WeakRef.h"

namespace engine {

class Scene;
class World;

// A scene object: a name, a tag, a layer, an activity flag, a transform and
// components. Objects are created and destroyed through their World.
class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // The object's own switch, which can be true while an inactive ancestor keeps
    // ActiveInHierarchy false.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // A template is never active; it exists to be copied by World::Instantiate.
    bool IsTemplate() const { return _template; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    World& world() const { return *_world; }
    Scene* GetScene() const { return _scene; }
    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsDestroyRequested() const { return _destroyRequested; }
    // "Parent/Child/Grandchild" from the root.
    std::string Path() const;

    // On an active object Attach calls a behaviour's WakeAndEnable before this returns, so values
    // set through the returned reference arrive after that call. Pass what waking needs as
    // constructor arguments.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // A component as T, or nullptr (behaviours without a dynamic_cast).
    template <class T> static T* As(Component* c) {
        // Only Behaviour itself takes the virtual call; a class derived from it still needs the
        // dynamic_cast.
        if constexpr (std::is_same_v<T, Behaviour>) {
            return c->AsBehaviour();
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    // Gives the first match in attachment order, whether or not the object is active. Classes
    // derived from T match too.
    template <class T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t != nullptr && !c->IsDestroyRequested()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Into a list the caller keeps (cleared first), for passes that run every frame.
    template <class T> void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (const auto& c : _components) {
            if (auto* t = As<T>(c.get()); t != nullptr && !c->IsDestroyRequested()) {
                out.push_back(t);
            }
        }
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole branch, as its descendants are inactive
        // as well.
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : _transform.Children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // Starts with this object and goes up to the root. Activity is not checked, so a component on
    // an inactive ancestor can be returned.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->Parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    // The raw list, which still holds components whose destruction is requested, unlike what
    // GetComponents returns.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Engine internals.
    void OnParentChanged();

private:
    friend class World;
    friend class Behaviour;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        // Uses the overload that returns a new vector, because the one that fills a list would
        // clear what the recursion has gathered in `out` so far.
        for (T* t : GetComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* child : _transform.Children()) {
            child->gameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    bool ComputeActive() const;
    void RefreshActive();
    void CollectActiveChanges(std::vector<WeakRef<GameObject>>& changed);
    void Activate();
    void Deactivate();

    World* _world;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // Cached result of ComputeActive, written by CollectActiveChanges. It starts false, so the
    // first refresh of an object that should be active counts as a change and wakes its
    // behaviours.
    bool _activeInHierarchy = false;
    // While set, ComputeActive gives false, which also keeps the objects below inactive.
    bool _template = false;
    bool _destroyRequested = false;
    // Forces ComputeActive to false whatever the object's own switch says, so a refresh
    // deactivates the object and its subtree.
    bool _dying = false;
    Scene* _scene = nullptr;
    std::size_t _worldIndex = 0;
    Transform _transform;
    // Owned here. Pointers handed out by the searches stay valid when the vector grows, since only
    // the unique_ptrs move, but not after the component is removed.
    std::vector<std::unique_ptr<Component>> _components;
    Lifetime _lifetime;
};

inline GameObject* CloneMap::Remap(GameObject* original) const {
    if (original == nullptr) {
        return nullptr;
    }
    auto it = _map.find(original);
    return it == _map.end() ? original : it->second;
}

// Finds the copy by position: if `original` is the second T on its object, the result is the
// second T on the copied object. Gives nullptr when the copy has no T at that position, or when
// `original` is itself marked for destruction and so is not listed.
template <class T> T* CloneMap::RemapComponent(T* original) const {
    if (original == nullptr) {
        return nullptr;
    }
    GameObject* copy = Remap(&original->gameObject());
    // Remap returned the same object, so it is not part of the template and the reference is kept
    // as it is.
    if (copy == &original->gameObject()) {
        return original;
    }
    // Same position among components of the same type.
    auto originals = original->gameObject().template GetComponents<T>();
    auto copies = copy->template GetComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == original) {
            return copies[i];
        }
    }
    return nullptr;
}

} // namespace engine
