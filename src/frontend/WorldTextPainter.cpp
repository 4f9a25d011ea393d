/*
 * Projects world-space labels to the screen and draws each one centred on its point with a drop
 * shadow. Labels that lie behind the camera, well off screen or too small to read are dropped
 * before any text is measured. Placement uses the viewport size directly, so it must be in the
 * draw list's units.
 */
#include "frontend/WorldTextPainter.h"

#include "frontend/SceneRenderer.h"

#include <cmath>
#include <imgui.h>

namespace frontend {

void WorldTextPainter::Draw(ImDrawList& list, ImFont* font, float bakedPixels,
                            const std::vector<WorldText>& texts, const ViewSetup& view, glm::ivec2 viewport,
                            float fieldOfViewDegrees) {
    if (font == nullptr) {
        return;
    }
    glm::mat4 vp = view.ViewProjection();
    // Pixels covered by one world unit at depth 1: a viewport height of 960 and a 60 degree field
    // of view give about 831, so text of size 1 at depth 10 is 83 pixels high.
    float focal = static_cast<float>(viewport.y) / (2.0f * std::tan(glm::radians(fieldOfViewDegrees) * 0.5f));
    for (const WorldText& t : texts) {
        glm::vec4 clip = vp * glm::vec4(t.position, 1.0f);
        if (clip.w <= 0.05f) {
            continue; // behind the camera
        }
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        // The limit lies past the screen edge at 1.0 because a label centred just outside can
        // still reach into view.
        if (std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) {
            continue;
        }
        float pixels = t.size * focal / clip.w;
        if (pixels < 3.0f) {
            continue;
        }
        // Caps the magnification of the baked glyphs at three times: 96 pixels for a font baked at
        // 32.
        pixels = std::min(pixels, bakedPixels * 3.0f);
        ImVec2 extent = font->CalcTextSizeA(pixels, 1e9f, 0.0f, t.text.c_str());
        // Normalized y points up and screen y down, hence the opposite signs; half the extent is
        // taken off to centre the text.
        ImVec2 at((ndc.x * 0.5f + 0.5f) * static_cast<float>(viewport.x) - extent.x * 0.5f,
                  (0.5f - ndc.y * 0.5f) * static_cast<float>(viewport.y) - extent.y * 0.5f);
        // The shadow follows the label's alpha, and is drawn first so that the text lies on top.
        ImU32 shadow = IM_COL32(0, 0, 0, static_cast<int>(t.color.a * 140.0f));
        float off = std::max(1.0f, pixels * 0.06f);
        list.AddText(font, pixels, ImVec2(at.x + off, at.y + off), shadow, t.text.c_str());
        list.AddText(font, pixels, at,
                     ImGui::ColorConvertFloat4ToU32(ImVec4(t.color.r, t.color.g, t.color.b, t.color.a)),
                     t.text.c_str());
    }
}

} // namespace frontend
