#pragma once

#include <memory>
#include <unordered_map>

#include "engine/WeakRef.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

// Maps the objects of a template to their copies while instantiating, so that
// copied components can point at their own copies instead of the template's.
class CloneMap {
public:
    void Add(const GameObject* original, GameObject* copy) { _map[original] = copy; }
    // The copy of an object of the template; objects outside it map to themselves.
    GameObject* Remap(GameObject* original) const;
    template <class T> T* RemapComponent(T* original) const;

private:
    std::unordered_map<const GameObject*, GameObject*> _map;
};

// Something attached to a scene object. Copying a component copies its values
// only; the engine binds the copy to its new object.
class Component {
public:
    Component() = default;
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_owner; }
    Transform& transform() const;
    World& world() const;
    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsDestroyRequested() const { return _destroyRequested; }
    bool IsAttached() const { return _owner != nullptr; }

    // A copy for template instantiation; components that cannot be copied
    // return nullptr and are left out of the copy (with a warning).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on a fresh copy once the whole tree is copied.
    virtual void OnCloned(const CloneMap& /*map*/) {}
    // This component as a behaviour, or nullptr: a virtual call where a dynamic_cast
    // (which compares type names) would run for every trigger event and activation.
    virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class World;
    GameObject* _owner = nullptr;
    Lifetime _lifetime;
    bool _destroyRequested = false;
};

// Gives a component a Clone() made from its copy constructor.
template <class Derived, class Base> class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
