/*
 * Switches a list of objects once a delay runs out, and back when the holder goes, even if the
 * delay was cut short.
 */
#include "ui/DelayedObjects.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void DelayedObjects::SetAll(bool active) {
    for (engine::GameObject* o : ObjectsToPopUp) {
        if (o != nullptr && o->ActiveSelf() != active) {
            o->SetActive(active);
        }
    }
}

void DelayedObjects::OnEnable() {
    _pending = true;
    _dueAt = world().time().time + delay;
}

void DelayedObjects::OnDisable() {
    _pending = false;
    SetAll(!_showLate);
}

void DelayedObjects::Update() {
    // The small margin absorbs rounding in the summed times.
    if (_pending && world().time().time + 1e-6 >= _dueAt) {
        _pending = false;
        SetAll(_showLate);
    }
}
