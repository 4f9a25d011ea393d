#pragma once

#include "engine/GameObject.h"
#include "engine/World.h"

#include <cstdint>
#include <vector>

namespace engine {

// The components of type T on active objects, in the order FindObjectsOfType<T> gives,
// for passes that want them every frame (the frontend's drawing). The world's objects
// are walked again only when an object or a component came or went; otherwise only the
// kept list is filtered for what is active now.
template <class T> class ComponentList {
public:
    const std::vector<T*>& Active(const World& world) {
        if (&world != _world || world.StructureVersion() != _version) {
            _world = &world;
            _version = world.StructureVersion();
            _all = world.FindObjectsOfType<T>(true);
        }
        _active.clear();
        for (T* t : _all) {
            if (t->gameObject().ActiveInHierarchy() && !t->IsDestroyRequested()) {
                _active.push_back(t);
            }
        }
        return _active;
    }

private:
    const World* _world = nullptr;
    std::uint64_t _version = 0;
    std::vector<T*> _all; // on every object, active or not
    std::vector<T*> _active;
};

} // namespace engine
