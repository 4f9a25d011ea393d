/*
 * Looks up an object by path and works out what a player could see and press there. Of tests in
 * order of how far the object is from being usable: missing, inactive, without a canvas, off the
 * screen, and last covered by something else. Each early return leaves the later fields at their
 * defaults, and Describe turns the result into words for failure messages.
 */
#include "app/UiProbe.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

namespace app {

UiProbe UiProbe::Of(const engine::World& world, std::string_view path) {
    UiProbe p;
    // The lookup takes in inactive objects, so Missing and Hidden can be told apart.
    const engine::GameObject* object = world.Find(path, true);
    if (object == nullptr) {
        return p;
    }
    p.interactable = Interactable(*object);
    p.text = ShownText(*object);
    if (!object->ActiveInHierarchy()) {
        p.state = State::Hidden;
        // Climbs to the root without stopping at the first match, so the outermost inactive object
        // is named. If both a panel and a button in it are inactive, the panel is reported.
        for (const engine::Transform* t = &object->transform(); t != nullptr; t = t->Parent()) {
            if (!t->gameObject().ActiveSelf()) {
                p.hiddenBecause = t->gameObject().Path() + " is inactive";
            }
        }
        return p;
    }
    const std::optional<engine::UiRect> rect = engine::UiLayout::ScreenRect(*object);
    if (!rect) {
        p.state = State::Hidden;
        p.hiddenBecause = "it is not on an enabled canvas";
        return p;
    }
    const glm::vec2 screen(engine::Camera::ScreenSize(world));
    // Any overlap counts as inside, but touching an edge does not: on a screen 1080 wide, a
    // rectangle starting at x = 1080 is off screen.
    const bool inside =
        rect->max.x > 0.0f && rect->max.y > 0.0f && rect->min.x < screen.x && rect->min.y < screen.y;
    p.state = inside ? State::Shown : State::OffScreen;
    // Worked out just for controls that can be pressed, so an empty coveredBy on another object
    // does not tell that nothing lies over it.
    if (p.interactable && inside) {
        p.coveredBy = CoveredBy(world, *object, *rect);
    }
    return p;
}

std::string UiProbe::Describe(std::string_view path) const {
    switch (state) {
    case State::Missing:
        return "there is no object " + std::string(path) + ", shown or hidden";
    case State::Hidden:
        return "it is hidden (" + hiddenBecause + ")";
    case State::OffScreen:
        return "it is active but outside the screen";
    case State::Shown:
        break;
    }
    std::string shown = "it is shown";
    if (text) {
        shown += " with \"" + *text + "\"";
    }
    if (!coveredBy.empty()) {
        return shown + ", interactable but covered by " + coveredBy;
    }
    return shown + (interactable ? ", interactable" : ", not interactable");
}

std::string UiProbe::CoveredBy(const engine::World& world, const engine::GameObject& control,
                               const engine::UiRect& rect) {
    // A tap presses the control of the topmost object that takes the pointer there.
    const engine::GameObject* hit = engine::UiLayout::RaycastTarget(world, rect.Center());
    if (hit == nullptr) {
        return "";
    }
    // The object hit may be a part of the control, such as its label, so the control it belongs to
    // is compared and not the hit itself.
    const engine::Selectable* pressed = engine::Selectable::ControlOf(*hit);
    if (pressed != nullptr && &pressed->gameObject() == &control) {
        return "";
    }
    return hit->Path();
}

bool UiProbe::Interactable(const engine::GameObject& object) {
    for (const engine::Selectable* control : object.GetComponents<engine::Selectable>()) {
        if (control->IsInteractable()) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> UiProbe::ShownText(const engine::GameObject& object) {
    const auto* text = object.GetComponent<engine::Text>();
    if (text == nullptr || !text->enabled) {
        return std::nullopt;
    }
    return text->text;
}

} // namespace app
