/*
 * Small building blocks for screens: each call creates an object or fills a given one, adds its
 * components and returns a reference for further changes. Rect sets the placement, Box adds a
 * centred object on top of it, and Panel, the sized Label and MakeButton build on Box. Backdrop
 * and Window put together the dimmed panels. The objects are created through the world, so callers
 * keep references and free nothing.
 */
#include "scenes/HudWidgets.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/PopUpWindow.h"

namespace hud_widgets {

engine::GameObject& CanvasRoot(engine::World& world, const char* name, int order) {
    engine::GameObject& root = world.CreateObject(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = order;
    return root;
}

// Adds the RectTransform itself, so use it on an object that has none yet. With equal anchors the
// size is absolute; with anchors apart it is added to the span between them, so a size of zero
// fills the parent exactly.
engine::RectTransform& Rect(engine::GameObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                            glm::vec2 position) {
    auto& r = o.AddComponent<engine::RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = size;
    r.SetAnchoredPosition(position);
    return r;
}

engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                        glm::vec2 size, glm::vec2 position) {
    auto& o = world.CreateObject(name, &parent);
    Rect(o, glm::vec2(0.5f), glm::vec2(0.5f), size, position);
    return o;
}

engine::Image& Panel(engine::World& world, engine::GameObject& parent, const std::string& name,
                     glm::vec2 size, glm::vec2 position, const glm::vec4& color) {
    auto& image = Box(world, parent, name, size, position).AddComponent<engine::Image>();
    image.color = color;
    // Panels are decoration and let taps through to what lies behind; a caller that wants one to
    // take taps must switch this back on.
    image.raycastTarget = false;
    return image;
}

namespace {
// The screen's one text style: bold, in the given size and colour.
engine::Text& LabelOn(engine::GameObject& o, const std::string& text, int fontSize, const glm::vec4& color) {
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.bold = true;
    t.color = color;
    return t;
}
} // namespace

// This form fills its parent, which suits a caption on a button; the next one has its own size and
// place.
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, int fontSize, const glm::vec4& color) {
    auto& o = world.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>().Stretch();
    return LabelOn(o, text, fontSize, color);
}

engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, int fontSize, glm::vec2 size, glm::vec2 position,
                    const glm::vec4& color) {
    return LabelOn(Box(world, parent, name, size, position), text, fontSize, color);
}

// Returned active, so the caller hides it once its contents are built.
engine::GameObject& Backdrop(engine::World& world, engine::GameObject& root, const std::string& name,
                             float alpha) {
    auto& o = world.CreateObject(name, &root);
    o.AddComponent<engine::RectTransform>().Stretch();
    o.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, alpha};
    // Every panel opens the same way: the dimming fades in, its window pops up.
    o.AddComponent<UiScripts::PopUpWindow>();
    return o;
}

Modal Window(engine::World& world, engine::GameObject& root, const std::string& name, glm::vec2 size,
             const std::string& title) {
    auto& backdrop = Backdrop(world, root, name, 0.6f);
    auto& window = Panel(world, backdrop, "Window", size, {0.0f, 0.0f}, kWindow).gameObject();
    // The title keeps 20 pixels free on each side and its centre 90 below the top edge: in a
    // window 900 by 1120 it is 860 wide at height 470.
    Label(world, window, "Title", title, 80, {size.x - 40.0f, 110.0f}, {0.0f, size.y / 2.0f - 90.0f}, kGold);
    return {backdrop, window};
}

engine::Button& MakeButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                           glm::vec2 size, glm::vec2 position, const glm::vec4& color,
                           std::function<void()> onClick) {
    auto& o = Box(world, parent, name, size, position);
    // The colour is the button's tint, so that a disabled button turns a flat
    // grey instead of a darker shade of its own colour.
    o.AddComponent<engine::Image>().cornerRadius = 22.0f;
    auto& button = o.AddComponent<engine::Button>();
    button.normalColor = color;
    button.disabledColor = {0.36f, 0.37f, 0.42f, 1.0f};
    // An empty function adds no listener, which lets a caller wire the press elsewhere, as the
    // video button of the level-up panel does.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    return button;
}

} // namespace hud_widgets
