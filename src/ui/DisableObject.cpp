/*
 * Switches off or destroys its own object after a delay, which starts anew whenever the object is
 * enabled.
 */
#include "ui/DisableObject.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void DisableObject::OnEnable() {
    _dueAt = world().time().time + deactiveTime;
}

void DisableObject::Update() {
    if (world().time().time + 1e-6 < _dueAt) {
        return;
    }
    if (isDestroy) {
        world().Destroy(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}
