/*
 * Makes a fresh inactive copy of a template on each request; nothing is taken back or reused, so
 * the count only grows.
 */
#include "ui/ObjectPooler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/PersistentSingleton.h"
#include "engine/World.h"

ObjectPooler* ObjectPooler::instance = nullptr;

// The first pooler to awake becomes the shared instance; later ones leave it alone.
void ObjectPooler::Awake() {
    if (instance == nullptr) {
        instance = this;
    }
}

ObjectPooler::~ObjectPooler() {
    engine::ReleaseInstance(*this, instance);
}

engine::GameObject* ObjectPooler::GetObject() {
    if (objectToPool == nullptr) {
        return nullptr;
    }
    const engine::Transform& from = objectToPool->transform();
    engine::GameObject& copy = world().Instantiate(*objectToPool, from.Position(), from.Rotation(), &gameObject());
    copy.SetActive(false);
    ++currentAmount;
    return &copy;
}
