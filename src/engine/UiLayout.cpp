/*
 * Turns a hierarchy of UI objects into screen rectangles. A Frame starts at a canvas and is
 * refined for each child, which gives a flat list with parents before their children. Drawing
 * walks that list forwards and pointer hits walk it backwards, so both agree on what lies on top.
 * ScreenRect repeats the same arithmetic for a single object by following its parents up to a
 * canvas. No layout is kept between calls; each one computes it anew.
 */
#include "engine/UiLayout.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/World.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Maps a rectangle's own units to screen pixels: pixel = origin + scale * local.
struct Frame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 size{0.0f};
    float rotation = 0.0f;
    // In screen pixels; without a value nothing is clipped.
    std::optional<UiRect> clip;
};

UiRect Intersect(const UiRect& a, const UiRect& b) {
    UiRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    r.max = glm::max(r.max, r.min); // no overlap: an empty rectangle
    return r;
}

Frame ChildFrame(const Frame& parent, const GameObject& child) {
    const auto* rect = child.GetComponent<RectTransform>();
    const Transform& t = child.transform();
    // Starting from a copy of the parent's frame passes its clip and rotation on.
    Frame f = parent;
    if (t.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        f.rotation = parent.rotation + t.LocalEulerAngles().z; // most UI never turns: skip the trigonometry
    }
    if (rect == nullptr) {
        return f;
    }
    glm::vec2 lo = parent.size * rect->anchorMin;
    glm::vec2 hi = parent.size * rect->anchorMax;
    // A parent 800 wide with anchors 0.25 and 0.75 and a sizeDelta of -20 gives 600 - 200 - 20 =
    // 380.
    glm::vec2 size = hi - lo + rect->sizeDelta;
    glm::vec2 pivotAt = lo + (hi - lo) * rect->pivot + glm::vec2(t.LocalPosition());
    glm::vec2 k(t.LocalScale());
    // Stepping back from the pivot by the scaled size keeps the pivot still under scaling: with
    // the 380 above, pivot 0.5 at 400 and scale 2, the left edge is 400 - 2 * 380 * 0.5 = 20 and
    // the right edge 780.
    f.origin = parent.origin + parent.scale * (pivotAt - k * size * rect->pivot);
    f.scale = parent.scale * k;
    f.size = size;
    return f;
}

UiElement ToElement(GameObject& object, Canvas& canvas, const Frame& f) {
    // A negative scale puts b before a, so the corners are sorted below: origin 100, scale -1 and
    // size 40 give 60 to 100.
    glm::vec2 a = f.origin;
    glm::vec2 b = f.origin + f.scale * f.size;
    return UiElement{&object,           &canvas,    UiRect{glm::min(a, b), glm::max(a, b)},
                     glm::abs(f.scale), f.rotation, f.clip};
}

void Walk(GameObject& object, Canvas& canvas, const Frame& frame, std::vector<UiElement>& out) {
    for (Transform* child : object.transform().Children()) {
        GameObject& c = child->gameObject();
        if (!c.ActiveInHierarchy() || c.GetComponent<Canvas>() != nullptr) {
            continue; // a nested canvas lays itself out
        }
        Frame f = ChildFrame(frame, c);
        out.push_back(ToElement(c, canvas, f));
        if (c.GetComponent<RectMask>() != nullptr) { // clips the children, not itself
            // Nested masks intersect, so the visible part can only shrink further down.
            const UiRect own = out.back().rect;
            f.clip = f.clip ? Intersect(*f.clip, own) : own;
        }
        Walk(c, canvas, f, out);
    }
}

Frame RootFrame(const Canvas& canvas) {
    Frame f;
    f.scale = glm::vec2(canvas.ScaleFactor());
    f.size = canvas.Size();
    return f;
}

} // namespace

std::vector<UiElement> UiLayout::Layout(const World& world) {
    std::vector<UiElement> out;
    for (Canvas* canvas : Canvas::Active(world)) {
        GameObject& root = canvas->gameObject();
        Frame f = RootFrame(*canvas);
        out.push_back(ToElement(root, *canvas, f));
        Walk(root, *canvas, f, out);
    }
    return out;
}

std::optional<UiRect> UiLayout::ScreenRect(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return std::nullopt;
    }
    // The path up to the canvas, kept on the stack: effects ask this many times a frame.
    constexpr std::size_t kDeepest = 64;
    std::array<const GameObject*, kDeepest> chain{};
    std::size_t depth = 0;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->Parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c != nullptr && c->IsActiveAndEnabled()) {
            canvas = c;
            break;
        }
        if (depth == kDeepest) {
            return std::nullopt; // no screen is laid out this deep
        }
        chain[depth++] = &t->gameObject();
    }
    if (canvas == nullptr) {
        return std::nullopt;
    }
    Frame f = RootFrame(*canvas);
    // The chain was filled from the object upwards, so it is replayed from its last entry, the one
    // just below the canvas. For the canvas object itself it is empty and the root frame is the
    // answer.
    while (depth > 0) {
        f = ChildFrame(f, *chain[--depth]);
    }
    glm::vec2 a = f.origin;
    glm::vec2 b = f.origin + f.scale * f.size;
    return UiRect{glm::min(a, b), glm::max(a, b)};
}

std::vector<UiDrawItem> UiLayout::DrawList(const World& world) {
    std::vector<UiDrawItem> out;
    for (const UiElement& e : Layout(world)) {
        Selectable* control = e.object->GetComponent<Selectable>();
        // Only an enabled control on the same object tints it; white leaves the graphic's colour
        // unchanged.
        glm::vec4 tint =
            control != nullptr && control->IsActiveAndEnabled() ? control->Tint() : glm::vec4(1.0f);
        for (Graphic* g : e.object->GetComponents<Graphic>()) {
            if (!g->enabled) {
                continue;
            }
            UiDrawItem item;
            item.element = e;
            item.color = g->color * tint;
            // An object with several graphics yields an item for each, and kinds not listed here
            // are left out.
            if (auto* image = dynamic_cast<Image*>(g)) {
                item.kind = UiDrawItem::Kind::Image;
                item.image = image;
            } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
                item.kind = UiDrawItem::Kind::RawImage;
                item.rawImage = raw;
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                item.kind = UiDrawItem::Kind::Text;
                item.text = text;
            } else {
                continue;
            }
            out.push_back(item);
        }
    }
    return out;
}

GameObject* UiLayout::RaycastTarget(const World& world, const glm::vec2& screen) {
    std::vector<UiElement> elements = Layout(world);
    // Later elements lie on top, so the search runs from the back and the first match wins.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->rect.Contains(screen) || (it->clip && !it->clip->Contains(screen))) {
            continue;
        }
        auto graphics = it->object->GetComponents<Graphic>();
        bool takesInput = std::any_of(graphics.begin(), graphics.end(),
                                      [](const Graphic* g) { return g->enabled && g->raycastTarget; });
        if (!takesInput) {
            continue;
        }
        // Having no control is no reason to skip: a plain graphic still blocks. The object
        // returned is the one holding the graphic.
        Selectable* control = Selectable::ControlOf(*it->object);
        if (control != nullptr && !control->IsInteractable()) {
            continue;
        }
        return it->object;
    }
    return nullptr;
}

} // namespace engine
