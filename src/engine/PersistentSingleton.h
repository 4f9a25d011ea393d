#pragma once

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// The rule of the long-lived service objects: the first one becomes the
// instance and survives scene changes; a second copy destroys its object.
// Returns true when self is (now) the instance.
template <class T> bool ClaimPersistentInstance(T& self, T*& instance) {
    if (instance != nullptr && instance != &self) {
        self.world().Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.world().DontDestroyOnLoad(self.transform().Root().gameObject());
    return true;
}

// The same rule without surviving scene changes (scene managers).
template <class T> bool ClaimInstance(T& self, T*& instance) {
    if (instance != nullptr && instance != &self) {
        self.world().Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

// Clears the instance pointer when self is the instance (call from the destructor).
template <class T> void ReleaseInstance(T& self, T*& instance) {
    if (instance == &self) {
        instance = nullptr;
    }
}

} // namespace engine
