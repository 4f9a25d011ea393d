#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Image;
class RawImage;
class Text;
class World;

// A screen rectangle in pixels, origin at the bottom-left (as the pointer).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// One active UI object with its place on screen.
struct UiElement {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;
    UiRect rect;
    glm::vec2 scale{1.0f}; // screen pixels per reference pixel here (canvas and transform scales)
    float rotation = 0.0f; // degrees about the rectangle's centre, summed down the hierarchy
    // Set under a RectMask: only this part of the screen shows the element or takes
    // the pointer for it (empty when it lies wholly outside).
    std::optional<UiRect> clip;
};

// One thing for the frontend to draw, in order (later items lie on top).
struct UiDrawItem {
    enum class Kind { Image, RawImage, Text };
    Kind kind = Kind::Image;
    UiElement element;
    glm::vec4 color{1.0f}; // the graphic's colour with its control's tint applied
    const Image* image = nullptr;
    const RawImage* rawImage = nullptr;
    const Text* text = nullptr;
};

// Lays out the canvases of a world. The draw order follows the hierarchy:
// canvases by sorting order, then each object before its children, and
// children in sibling order. Rotation is for drawing only; layout and hit
// tests use the unrotated rectangle. Objects under a canvas without a
// RectTransform take their parent's rectangle.
class UiLayout {
public:
    static std::vector<UiElement> Layout(const World& world);
    // The object's rectangle, or nothing when it is not an active part of a canvas.
    static std::optional<UiRect> ScreenRect(const GameObject& object);
    static std::vector<UiDrawItem> DrawList(const World& world);
    // The topmost graphic that takes pointer input at a screen point. Graphics
    // of a non-interactable control are passed through; any other graphic with
    // raycastTarget blocks what lies behind it.
    static GameObject* RaycastTarget(const World& world, const glm::vec2& screen);
};

} // namespace engine
