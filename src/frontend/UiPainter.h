#pragma once

#include "engine/UiLayout.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
}

struct ImDrawList;
struct ImFont;

namespace frontend {

class TextureCache;

// Fonts the UI draws with, baked at `bakedPixels` (screen pixels).
struct UiFonts {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    float bakedPixels = 32.0f;
};

// Where a label's text went in one frame, in window coordinates (top-left origin): the
// label's rectangle and the box of the glyphs drawn for it.
struct DrawnText {
    const engine::GameObject* object = nullptr;
    glm::vec2 rectMin{0.0f}, rectMax{0.0f};
    glm::vec2 inkMin{0.0f}, inkMax{0.0f};
    float pixels = 0.0f; // the size it was drawn at, after fitting
};

// Draws the engine's UI draw list (canvas order, then hierarchy order) into an
// ImGui draw list: images with their fill and tint, raw images, texts in
// their rectangles, and sliders' fill and knob. A text too long for its rectangle is
// drawn smaller until it fits (wrapped at the rectangle's width), so that nothing of it
// spills out of its label, whatever the amount shown.
class UiPainter {
public:
    // `drawable` is the framebuffer size in pixels; ImGui works in window
    // coordinates, `framebufferScale` pixels each.
    UiPainter(ImDrawList& list, TextureCache& textures, UiFonts fonts, glm::ivec2 drawable,
              glm::vec2 framebufferScale)
        : _list(list), _textures(textures), _fonts(fonts), _drawable(drawable), _fbScale(framebufferScale) {}

    void Draw(const std::vector<engine::UiDrawItem>& items);
    // Where each text of the next Draw went (tests, layout checks); null: not kept.
    void ReportTextsTo(std::vector<DrawnText>* report) { _report = report; }
    // The smallest share of its size a text is shrunk to.
    static constexpr float minFit = 0.3f;
    // The largest text scale in the list (screen pixels per reference pixel), 0 without texts.
    static float TextScale(const std::vector<engine::UiDrawItem>& items);

private:
    glm::vec2 ToScreen(const engine::UiElement& e, glm::vec2 local) const;
    void Shape(const engine::UiElement& e, const std::vector<glm::vec2>& triangles, unsigned texture,
               const glm::vec4& color);
    void DrawImage(const engine::UiDrawItem& item);
    void DrawRaw(const engine::UiDrawItem& item);
    void DrawText(const engine::UiDrawItem& item);
    void DrawSlider(const engine::UiDrawItem& item);

    ImDrawList& _list;
    TextureCache& _textures;
    UiFonts _fonts;
    glm::ivec2 _drawable;
    glm::vec2 _fbScale;
    std::vector<DrawnText>* _report = nullptr;
};

} // namespace frontend
