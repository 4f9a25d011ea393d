#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
} // namespace engine

// Small makers of screen elements for the scenes built in code. Sizes and
// positions are reference pixels of a 1080 x 1920 canvas.
namespace hud_widgets {

// The screen's shared colours.
inline const glm::vec4 kWindow{0.13f, 0.16f, 0.3f, 0.98f}; // panel windows
inline const glm::vec4 kGold{1.0f, 0.82f, 0.16f, 1.0f};    // coins, money amounts
inline const glm::vec4 kGem{0.25f, 0.85f, 1.0f, 1.0f};     // gems
inline const glm::vec4 kDark{0.1f, 0.08f, 0.05f, 1.0f};    // marks drawn on gold

// A root object with a canvas of its own, drawn above canvases of lower order.
engine::GameObject& CanvasRoot(engine::World& world, const char* name, int order);
engine::RectTransform& Rect(engine::GameObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                            glm::vec2 position = glm::vec2(0.0f));
// A child rectangle anchored at the parent's centre.
engine::GameObject& Box(engine::World& world, engine::GameObject& parent, const std::string& name,
                        glm::vec2 size, glm::vec2 position);
// A plain coloured rectangle.
engine::Image& Panel(engine::World& world, engine::GameObject& parent, const std::string& name,
                     glm::vec2 size, glm::vec2 position, const glm::vec4& color);
// A label over the whole parent, or over a box of the given size.
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, int fontSize, const glm::vec4& color = glm::vec4(1.0f));
engine::Text& Label(engine::World& world, engine::GameObject& parent, const std::string& name,
                    const std::string& text, int fontSize, glm::vec2 size, glm::vec2 position,
                    const glm::vec4& color = glm::vec4(1.0f));
// A full-screen dimmed backdrop that swallows clicks behind an open panel.
engine::GameObject& Backdrop(engine::World& world, engine::GameObject& root, const std::string& name,
                             float alpha);
// A dimmed full-screen backdrop that takes the clicks behind it, with a titled window on it.
struct Modal {
    engine::GameObject& backdrop;
    engine::GameObject& window;
};
Modal Window(engine::World& world, engine::GameObject& root, const std::string& name, glm::vec2 size,
             const std::string& title);
// A button: a coloured rectangle that greys out while not interactable.
engine::Button& MakeButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                           glm::vec2 size, glm::vec2 position, const glm::vec4& color,
                           std::function<void()> onClick);

} // namespace hud_widgets
