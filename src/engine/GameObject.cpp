/*
 * Keeps the cached active flag of an object tree right and tells behaviours when it flips.
 * SetActive, OnParentChanged and Attach are the ways in; the first two go through RefreshActive,
 * which updates flags from the top down and only then calls Activate or Deactivate. Those
 * callbacks may change the tree again, so the loops here hold weak references or indices instead
 * of iterators.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Components go first, while the transform and the object still exist.
    while (!_components.empty()) {
        // Removes from the back, so components are destroyed in the reverse of the order they were
        // attached.
        _components.pop_back();
    }
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const Transform* t = _transform.Parent(); t != nullptr; t = t->Parent()) {
        path = t->gameObject().Name() + "/" + path;
    }
    return path;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActive();
}

bool GameObject::ComputeActive() const {
    if (!_activeSelf || _template || _dying) {
        return false;
    }
    const Transform* parent = _transform.Parent();
    // Reads the parent's cached flag instead of walking to the root, so a parent must be updated
    // before its children.
    return parent == nullptr || parent->gameObject()._activeInHierarchy;
}

void GameObject::OnParentChanged() {
    if (const Transform* parent = _transform.Parent()) {
        _world->MoveRootToScene(*this, parent->gameObject()._scene);
    }
    RefreshActive();
}

void GameObject::CollectActiveChanges(std::vector<WeakRef<GameObject>>& changed) {
    bool now = ComputeActive();
    // If this flag stays the same, nothing below can change through it, and the subtree is
    // skipped.
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    changed.emplace_back(*this);
    for (Transform* child : _transform.Children()) {
        child->gameObject().CollectActiveChanges(changed);
    }
}

void GameObject::RefreshActive() {
    // Flags of the whole subtree change first, so that callbacks see a
    // consistent hierarchy; then each changed object gets its calls.
    auto changed = _world->objectLists().Take();
    CollectActiveChanges(*changed);
    for (auto& ref : *changed) {
        // An earlier callback may have destroyed this object, which leaves the reference empty.
        GameObject* o = ref.Get();
        if (o == nullptr) {
            continue;
        }
        // Tests the flag as it is now, not as it was when collected, since an earlier callback may
        // have switched it again.
        if (o->_activeInHierarchy) {
            o->Activate();
        } else {
            o->Deactivate();
        }
    }
}

void GameObject::Activate() {
    // Indexed, with the size read again on each pass, because a callback may add components and
    // make the vector reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        auto* b = _components[i]->AsBehaviour();
        if (b == nullptr || b->IsDestroyRequested()) {
            continue;
        }
        b->WakeAndEnable();
    }
}

void GameObject::Deactivate() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        auto* b = _components[i]->AsBehaviour();
        // Behaviours that are not registered get no OnDisable.
        if (b != nullptr && b->_registered) {
            _world->Unregister(*b);
            b->OnDisable();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    // Announced before the behaviour wakes, so lists keyed on the structure version are already
    // out of date when its callbacks run.
    _world->StructureChanged();
    auto* b = raw->AsBehaviour();
    if (b != nullptr && _activeInHierarchy) {
        b->WakeAndEnable();
    }
}

} // namespace engine
