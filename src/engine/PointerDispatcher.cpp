/*
 * Replays the frame's primary-button transitions against the UI and then the scene. Press decides
 * once who owns the gesture and stores that in _pressOnUI; Drag and Release follow that choice
 * until the button goes up. The pressed control or object is held weakly, so one destroyed in
 * between simply ends the gesture without a click.
 */
#include "engine/PointerDispatcher.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Slider.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

namespace engine {

namespace {
// Null also when the element belongs to no control or to one that is not interactable.
Selectable* ControlAt(const World& world, const glm::vec2& at) {
    GameObject* target = UiLayout::RaycastTarget(world, at);
    if (target == nullptr) {
        return nullptr;
    }
    Selectable* control = Selectable::ControlOf(*target);
    return control != nullptr && control->IsInteractable() ? control : nullptr;
}
} // namespace

PointerDispatcher& PointerDispatcher::Of(World& world) {
    if (auto* d = world.GetSystem<PointerDispatcher>()) {
        return *d;
    }
    return world.AddSystem<PointerDispatcher>();
}

void PointerDispatcher::BeginFrame(World& world) {
    Input& input = Input::Of(world);
    input.Sample(world);
    // Transitions are handled in order at their own positions, so a press and release within one
    // frame still count.
    for (const Input::PointerTransition& t : input.PointerTransitions()) {
        if (t.button != 0) {
            continue;
        }
        if (t.down) {
            Press(world, t.position);
        } else {
            Release(world, t.position);
        }
    }
    if (_pressed && _pressOnUI) {
        Drag(input.MousePosition());
    }
    // Laying out the whole UI every frame is the dearest part of a quiet frame,
    // so the answer is refreshed only when the pointer moved, pressed or
    // released; over a still pointer it may lag a panel that opens under it.
    const glm::vec2 at = input.MousePosition();
    if (!_overUiKnown || at != _lastPointer || !input.PointerTransitions().empty() || _pressed) {
        input.SetPointerOverUI(UiLayout::RaycastTarget(world, at) != nullptr);
        _lastPointer = at;
        _overUiKnown = true;
    }
}

void PointerDispatcher::Press(World& world, const glm::vec2& at) {
    _pressed = true;
    _uiPress.Reset();
    _worldPress.Reset();
    // True for plain panels too: they hold no control but still keep the press from the world.
    _pressOnUI = UiLayout::RaycastTarget(world, at) != nullptr;
    if (_pressOnUI) {
        _uiPress = ControlAt(world, at);
        Drag(at);
        return;
    }
    _worldPress = WorldHit(world, at);
}

void PointerDispatcher::Drag(const glm::vec2& at) {
    auto* slider = dynamic_cast<Slider*>(_uiPress.Get());
    if (slider == nullptr || !slider->IsInteractable()) {
        return;
    }
    if (auto rect = UiLayout::ScreenRect(slider->gameObject()); rect && rect->Size().x > 0.0f) {
        // A rect from x 100 to 300 pressed at 150 gives 0.25.
        slider->SetNormalizedValue((at.x - rect->min.x) / rect->Size().x);
    }
}

void PointerDispatcher::Release(World& world, const glm::vec2& at) {
    // A release whose press was not seen here does nothing.
    if (!_pressed) {
        return;
    }
    _pressed = false;
    if (_pressOnUI) {
        Component* pressed = _uiPress.Get();
        _uiPress.Reset();
        // A slider fails the cast, so its release has no click.
        if (auto* button = dynamic_cast<Button*>(pressed); button != nullptr && ControlAt(world, at) == button) {
            button->Click();
        }
        return;
    }
    GameObject* pressedObject = _worldPress.Get();
    _worldPress.Reset();
    // Objects are compared, not colliders, so releasing over another collider of the same object
    // still counts.
    if (pressedObject == nullptr || UiLayout::RaycastTarget(world, at) != nullptr ||
        WorldHit(world, at) != pressedObject) {
        return;
    }
    for (Behaviour* b : pressedObject->GetComponents<Behaviour>()) {
        if (b->IsActiveAndEnabled()) {
            b->OnMouseDown();
        }
    }
}

GameObject* PointerDispatcher::WorldHit(World& world, const glm::vec2& at) const {
    Camera* camera = Camera::Main(world);
    // GetSystem does not create physics, so a world without it just has no tap target.
    auto* physics = world.GetSystem<Physics>();
    if (camera == nullptr || physics == nullptr) {
        return nullptr;
    }
    auto hit = physics->Raycast(camera->ScreenPointToRay(at), camera->farClip);
    return hit ? hit->gameObject : nullptr;
}

} // namespace engine
