#pragma once

#include <glm/glm.hpp>

#include "engine/WeakRef.h"
#include "engine/WorldSystem.h"

namespace engine {

class Component;
class GameObject;
class World;

// Turns the primary pointer button into UI clicks and world taps at the start
// of each frame, before any Update runs.
//
// UI first: a press on a UI element belongs to the UI. Releasing it over the
// same button clicks that button; a press on a slider drags it until release.
// A press that the UI took never reaches the world, nor does a release over UI.
// World taps: a press and a release over the same collider (ray cast from the
// main camera, all layers, triggers passed through) call OnMouseDown on the
// behaviours of the collider's object.
class PointerDispatcher : public WorldSystem {
public:
    // Created on first use by canvases, controls and colliders.
    static PointerDispatcher& Of(World& world);

    void BeginFrame(World& world) override;

private:
    void Press(World& world, const glm::vec2& at);
    void Release(World& world, const glm::vec2& at);
    void Drag(const glm::vec2& at);
    GameObject* WorldHit(World& world, const glm::vec2& at) const;

    bool _pressed = false;
    bool _pressOnUI = false;
    bool _overUiKnown = false;
    glm::vec2 _lastPointer{0.0f};
    WeakRef<Component> _uiPress;     // the control pressed, if any
    WeakRef<GameObject> _worldPress; // the object under a world press
};

} // namespace engine
