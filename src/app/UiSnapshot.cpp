/*
 * Turns the engine's laid-out UI into plain values that a script can check and print. Of walks the
 * layout once, asks UiProbe about each element and copies out names, flags and labels, so the
 * result holds no pointers into the world and stays readable after the world changes. Find and
 * ToJson work on that copy alone, in the order the layout gave.
 */
#include "app/UiSnapshot.h"

#include "app/UiProbe.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

namespace app {

namespace {
// A panel takes the whole screen and the pointer with it: a modal window's dimmed
// backdrop or a full-screen overlay. The canvas itself is not one.
bool IsPanel(const engine::UiElement& e, const glm::vec2& screen) {
    // Half a pixel of slack at each edge: on an 800x600 screen a rectangle from (0.4, 0) to
    // (799.6, 600) still fills it, while one that starts at x = 0.6 does not.
    if (e.object == &e.canvas->gameObject() || glm::any(glm::greaterThan(e.rect.min, glm::vec2(0.5f))) ||
        glm::any(glm::lessThan(e.rect.max, screen - 0.5f))) {
        return false;
    }
    for (const engine::Graphic* g : e.object->GetComponents<engine::Graphic>()) {
        if (g->enabled && g->raycastTarget) {
            return true;
        }
    }
    return false;
}
} // namespace

UiSnapshot UiSnapshot::Of(const engine::World& world) {
    UiSnapshot s;
    if (const engine::Scene* scene = world.scenes().ActiveScene()) {
        s.scene = scene->Name();
    }
    const glm::vec2 screen(engine::Camera::ScreenSize(world));
    for (const engine::UiElement& e : engine::UiLayout::Layout(world)) {
        Element element;
        element.path = e.object->Path();
        element.interactable = UiProbe::Interactable(*e.object);
        element.onScreen =
            e.rect.max.x > 0.0f && e.rect.max.y > 0.0f && e.rect.min.x < screen.x && e.rect.min.y < screen.y;
        element.text = UiProbe::ShownText(*e.object);
        // Elsewhere coveredBy stays empty, so empty means either "not covered" or "not asked".
        if (element.interactable && element.onScreen) {
            element.coveredBy = UiProbe::CoveredBy(world, *e.object, e.rect);
        }
        if (IsPanel(e, screen)) {
            s.panels.push_back(e.object->Name());
        }
        s.elements.push_back(std::move(element));
    }
    return s;
}

const UiSnapshot::Element* UiSnapshot::Find(std::string_view path) const {
    for (const Element& e : elements) {
        // Paths need not be unique; the first match in layout order wins.
        if (e.path == path) {
            return &e;
        }
    }
    return nullptr;
}

nlohmann::json UiSnapshot::ToJson() const {
    nlohmann::json objects = nlohmann::json::array();
    for (const Element& e : elements) {
        nlohmann::json o = {{"path", e.path}, {"interactable", e.interactable}};
        // Keys are left out at their usual value: no onScreen key means true.
        if (!e.onScreen) {
            o["onScreen"] = false;
        }
        if (!e.coveredBy.empty()) {
            o["coveredBy"] = e.coveredBy;
        }
        if (e.text) {
            o["text"] = *e.text;
        }
        objects.push_back(std::move(o));
    }
    return {{"scene", scene}, {"panels", panels}, {"objects", objects}};
}

} // namespace app
