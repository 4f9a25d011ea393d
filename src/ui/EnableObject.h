#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// Shows `obj` exactly while a speed boost runs (the game manager's IsBoostEnable), for
// as long as this object is shown; hides it otherwise.
class EnableObject : public engine::Behaviour {
public:
    engine::GameObject* obj = nullptr;

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    void OnDisable() override;

private:
    void Follow();
};
