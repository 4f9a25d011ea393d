/*
 * Turns a list of UI items into ImGui triangles, rectangles, circles and text. Draw walks the list
 * in order, so later items land on top; it sets the item's clip, hands the item to the method for
 * its kind and then adds a slider's fill and knob where the object has one. Item geometry is
 * placed by ToScreen, which takes positions as shares of the item's rectangle (0..1, y up) and
 * gives window coordinates (y down).
 */
#include "frontend/UiPainter.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "frontend/FillShape.h"
#include "frontend/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace frontend {

namespace {
ImU32 Color(const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)));
}
// Two triangles over the whole 0..1 rectangle, in the local coordinates that ToScreen expects. The
// list is built once, so the returned reference stays valid between calls.
const std::vector<glm::vec2>& WholeRect() {
    static const std::vector<glm::vec2> quad{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    return quad;
}
} // namespace

float UiPainter::TextScale(const std::vector<engine::UiDrawItem>& items) {
    float s = 0.0f;
    for (const auto& item : items) {
        if (item.kind == engine::UiDrawItem::Kind::Text) {
            s = std::max(s, item.element.scale.y);
        }
    }
    return s;
}

// The rotation is done in pixels about the rectangle's centre, before y is flipped, so a positive
// angle turns counter-clockwise on screen. With a drawable 1920 high and a scale of 2, a point at
// y = 480 from the bottom ends at (1920 - 480) / 2 = 720 from the top.
glm::vec2 UiPainter::ToScreen(const engine::UiElement& e, glm::vec2 local) const {
    glm::vec2 size = e.rect.Size();
    glm::vec2 p = e.rect.min + local * size;
    if (e.rotation != 0.0f) {
        float a = glm::radians(e.rotation);
        glm::vec2 c = e.rect.Center();
        glm::vec2 d = p - c;
        p = c + glm::vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
    }
    // Bottom-left pixels to ImGui's top-left window coordinates.
    return {p.x / _fbScale.x, (static_cast<float>(_drawable.y) - p.y) / _fbScale.y};
}

void UiPainter::Shape(const engine::UiElement& e, const std::vector<glm::vec2>& triangles, unsigned texture,
                      const glm::vec4& color) {
    if (triangles.empty() || color.a <= 0.0f) {
        return;
    }
    // Untextured shapes use the font atlas and its white pixel, so the vertex colour comes out
    // unchanged and no separate shader or texture is needed.
    ImTextureID id = texture != 0 ? reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture))
                                  : ImGui::GetIO().Fonts->TexID;
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    ImU32 col = Color(color);
    // The texture has to be pushed before PrimReserve: a change of texture can start a new draw
    // command, and the reserved indices are counted to the current one.
    _list.PushTextureID(id);
    auto n = static_cast<int>(triangles.size());
    _list.PrimReserve(n, n);
    for (const glm::vec2& t : triangles) {
        glm::vec2 p = ToScreen(e, t);
        ImVec2 uv = texture != 0 ? ImVec2(t.x, 1.0f - t.y) : white;
        // The index goes first because PrimWriteVtx advances _VtxCurrentIdx. Exactly n of each
        // must be written to match the reservation.
        _list.PrimWriteIdx(static_cast<ImDrawIdx>(_list._VtxCurrentIdx));
        _list.PrimWriteVtx(ImVec2(p.x, p.y), uv, col);
    }
    _list.PopTextureID();
}

void UiPainter::DrawImage(const engine::UiDrawItem& item) {
    const engine::Image& image = *item.image;
    // Only a plain, unrotated rectangle can take this path, since ImGui's rounded rectangles are
    // axis-aligned and given by two corners. Everything else is drawn as triangles.
    const bool rounded = image.cornerRadius > 0.0f && image.sprite.empty() &&
                         image.shape == engine::Image::Shape::Rectangle &&
                         image.type == engine::Image::Type::Simple && item.element.rotation == 0.0f;
    if (!rounded) {
        Shape(item.element, FillShape::Triangles(image), _textures.Get(image.sprite), item.color);
        return;
    }
    // Windows and buttons: a plain shape with round corners and, when asked, a thin edge.
    const glm::vec2 a = ToScreen(item.element, {0.0f, 1.0f});
    const glm::vec2 b = ToScreen(item.element, {1.0f, 0.0f});
    const float scale = item.element.scale.y / _fbScale.y;
    // Limited to half the shorter side, where the corners meet: a radius of 40 on a 100 by 60 box
    // becomes 30.
    const float radius = std::min(image.cornerRadius * scale, 0.5f * std::min(b.x - a.x, b.y - a.y));
    if (item.color.a > 0.0f) {
        _list.AddRectFilled(ImVec2(a.x, a.y), ImVec2(b.x, b.y), Color(item.color), radius);
    }
    if (image.edgeColor.a > 0.0f) {
        // The edge fades along with the item: an edge alpha of 0.8 on an item at 0.5 is drawn at
        // 0.4.
        const glm::vec4 edge(glm::vec3(image.edgeColor), image.edgeColor.a * item.color.a);
        _list.AddRect(ImVec2(a.x, a.y), ImVec2(b.x, b.y), Color(edge), radius, 0, std::max(1.0f, 4.0f * scale));
    }
}

void UiPainter::DrawRaw(const engine::UiDrawItem& item) {
    const engine::RawImage& raw = *item.rawImage;
    // The first source that is set wins: a ready texture id, then raw pixels, then a texture name.
    auto texture = raw.texture != 0 ? static_cast<unsigned>(raw.texture)
                   : raw.pixels     ? _textures.Get(raw.pixels)
                                    : _textures.Get(raw.textureName);
    Shape(item.element, WholeRect(), texture, item.color);
}

void UiPainter::DrawText(const engine::UiDrawItem& item) {
    const engine::Text& text = *item.text;
    ImFont* font = text.bold ? _fonts.bold : _fonts.regular;
    if (font == nullptr || text.text.empty() || item.color.a <= 0.0f) {
        return;
    }
    // Size in window units: font size 40 at element scale 1.5 and a framebuffer scale of 2 gives
    // 30.
    const float wanted = static_cast<float>(text.fontSize) * item.element.scale.y / _fbScale.y;
    if (wanted < 1.0f) {
        return;
    }
    glm::vec2 topLeft = ToScreen(item.element, {0.0f, 1.0f});
    glm::vec2 bottomRight = ToScreen(item.element, {1.0f, 0.0f});
    // Kept at 1 or more because ImGui takes a wrap width of 0 as no wrapping at all.
    float width = std::max(1.0f, bottomRight.x - topLeft.x);
    float height = bottomRight.y - topLeft.y;
    const char* begin = text.text.c_str();
    const char* end = begin + text.text.size();
    // Smaller until it fits: a long amount or caption never leaves its label.
    float pixels = wanted;
    ImVec2 extent = font->CalcTextSizeA(pixels, 1e9f, width, begin, end);
    // Each step takes off 8% and measures again, since a smaller size also changes where lines
    // wrap. The std::max makes the last step land exactly on the minFit share, which ends the loop
    // after fifteen steps at most.
    while ((extent.x > width || extent.y > height) && pixels > wanted * minFit) {
        pixels = std::max(wanted * minFit, pixels * 0.92f);
        extent = font->CalcTextSizeA(pixels, 1e9f, width, begin, end);
    }
    // Alignments count row by row: 5 gives column 2 and row 1, right and middle. Column or row 0,
    // 1 or 2 then shifts the text by none, half or all of the free space. The block moves as a
    // whole; wrapped lines inside it stay left-aligned.
    int a = static_cast<int>(text.alignment);
    int column = a % 3; // left, centre, right
    int row = a / 3;    // upper, middle, lower
    ImVec2 at(topLeft.x + (width - extent.x) * 0.5f * static_cast<float>(column),
              topLeft.y + (height - extent.y) * 0.5f * static_cast<float>(row));
    // AddText appends to the buffer, so the vertices from here on are this text's glyphs and give
    // its ink box. If none are added, the box keeps its inverted start values.
    const int firstVertex = _list.VtxBuffer.Size;
    _list.AddText(font, pixels, at, Color(item.color), begin, end, width);
    if (_report == nullptr) {
        return;
    }
    DrawnText drawn{item.element.object, topLeft, bottomRight, glm::vec2(1e9f), glm::vec2(-1e9f), pixels};
    for (int v = firstVertex; v < _list.VtxBuffer.Size; ++v) {
        const ImVec2 p = _list.VtxBuffer[v].pos;
        drawn.inkMin = glm::min(drawn.inkMin, glm::vec2(p.x, p.y));
        drawn.inkMax = glm::max(drawn.inkMax, glm::vec2(p.x, p.y));
    }
    _report->push_back(drawn);
}

void UiPainter::DrawSlider(const engine::UiDrawItem& item) {
    const auto* slider = item.element.object->GetComponent<engine::Slider>();
    if (slider == nullptr) {
        return;
    }
    // Clamped so that neither fill nor knob leaves the track.
    float v = std::clamp(slider->NormalizedValue(), 0.0f, 1.0f);
    glm::vec4 tint = slider->Tint();
    std::vector<glm::vec2> fill;
    // A band over the middle 40% of the height, from the left edge to the value: v = 0.25 fills
    // the first quarter.
    fill.insert(fill.end(), {{0.0f, 0.3f}, {v, 0.3f}, {v, 0.7f}, {0.0f, 0.3f}, {v, 0.7f}, {0.0f, 0.7f}});
    Shape(item.element, fill, 0, glm::vec4(0.3f, 0.78f, 0.35f, 1.0f) * tint);
    glm::vec2 knob = ToScreen(item.element, {v, 0.5f});
    float radius = item.element.rect.Size().y * 0.45f / _fbScale.y;
    _list.AddCircleFilled(ImVec2(knob.x, knob.y), radius, Color(glm::vec4(1.0f) * tint), 20);
    _list.AddCircle(ImVec2(knob.x, knob.y), radius, Color(glm::vec4(0.2f, 0.2f, 0.2f, 0.6f * tint.a)), 20,
                    2.0f);
}

void UiPainter::Draw(const std::vector<engine::UiDrawItem>& items) {
    const engine::GameObject* lastSlider = nullptr;
    for (const auto& item : items) {
        const auto& clip = item.element.clip;
        if (clip) {
            // An empty clip skips the item before anything is pushed, so the push and pop below
            // stay paired.
            if (clip->Size().x <= 0.0f || clip->Size().y <= 0.0f) {
                continue;
            }
            const glm::vec2 scale = _fbScale;
            const float h = static_cast<float>(_drawable.y);
            // Flipping y swaps the edges: the clip's max.y becomes the top. The final true
            // intersects it with the clip already in force.
            _list.PushClipRect(ImVec2(clip->min.x / scale.x, (h - clip->max.y) / scale.y),
                               ImVec2(clip->max.x / scale.x, (h - clip->min.y) / scale.y), true);
        }
        switch (item.kind) {
        case engine::UiDrawItem::Kind::Image:
            DrawImage(item);
            break;
        case engine::UiDrawItem::Kind::RawImage:
            DrawRaw(item);
            break;
        case engine::UiDrawItem::Kind::Text:
            DrawText(item);
            break;
        }
        // A slider's value is drawn over its own background graphic, once.
        if (item.element.object != lastSlider && item.kind != engine::UiDrawItem::Kind::Text &&
            item.element.object->GetComponent<engine::Slider>() != nullptr) {
            // Only the latest slider is remembered, which is enough while the items of one object
            // follow each other in the list.
            lastSlider = item.element.object;
            DrawSlider(item);
        }
        if (clip) {
            _list.PopClipRect();
        }
    }
}

} // namespace frontend
