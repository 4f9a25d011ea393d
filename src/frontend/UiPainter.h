#pragma once

#include "engine/UiLayout.h"

#include <glm/glm.hpp>
#include <vector>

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

// Draws the engine's UI draw list (canvas order, then hierarchy order) into an
// ImGui draw list: images with their fill and tint, raw images, texts in
// their rectangles, and sliders' fill and knob.
class UiPainter {
public:
    // `drawable` is the framebuffer size in pixels; ImGui works in window
    // coordinates, `framebufferScale` pixels each.
    UiPainter(ImDrawList& list, TextureCache& textures, UiFonts fonts, glm::ivec2 drawable,
              glm::vec2 framebufferScale)
        : _list(list), _textures(textures), _fonts(fonts), _drawable(drawable), _fbScale(framebufferScale) {}

    void Draw(const std::vector<engine::UiDrawItem>& items);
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
};

} // namespace frontend
