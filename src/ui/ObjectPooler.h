#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

// Makes inactive copies of `objectToPool` under itself on request and counts them. The
// game's own pools are filled in advance (ParticleManagerScript, the HUD's texts and
// coins); this one serves scene controls that want a copy now and then.
class ObjectPooler : public engine::Behaviour {
public:
    static ObjectPooler* instance;
    engine::GameObject* objectToPool = nullptr;
    int currentAmount = 0;

    void Awake() override;
    ~ObjectPooler() override;

    // A new inactive copy, or none without a template.
    engine::GameObject* GetObject();
};
