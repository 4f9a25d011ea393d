#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
}

// Objects that change a while after their holder appears, and change back when it goes:
// the shared rule of EnableObjOnActive (shown late) and EnableObjsOnDeActiveThis (hidden
// late). A countdown of its own, no scheduled call, so showing it often costs nothing.
class DelayedObjects : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> ObjectsToPopUp;
    float delay = 2.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // true: the objects appear after the delay and go with the holder; false: the reverse.
    explicit DelayedObjects(bool showLate) : _showLate(showLate) {}

private:
    void SetAll(bool active);

    bool _showLate;
    bool _pending = false;
    double _dueAt = 0.0;
};

// Shows its objects `delay` seconds after it becomes active; hides them when it goes.
class EnableObjOnActive : public DelayedObjects {
public:
    EnableObjOnActive() : DelayedObjects(true) {}
};

// Hides its objects `delay` seconds after it becomes active; shows them when it goes.
class EnableObjsOnDeActiveThis : public DelayedObjects {
public:
    EnableObjsOnDeActiveThis() : DelayedObjects(false) {}
};
