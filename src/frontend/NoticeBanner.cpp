/*
 * Pins the pending notice in a window across the top of the display, drawing nothing while the
 * text is empty and emptying it when OK is pressed.
 */
#include "frontend/NoticeBanner.h"

#include <algorithm>
#include <imgui.h>

namespace frontend {

void NoticeBanner::Draw(float scale) {
    if (_text.empty()) {
        return;
    }
    const ImGuiIO& io = ImGui::GetIO();
    const float margin = 12.0f;
    ImGui::SetNextWindowPos(ImVec2(margin, margin));
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x - 2.0f * margin, 0.0f));
    ImGui::SetNextWindowBgAlpha(0.92f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_AlwaysAutoResize;
    if (ImGui::Begin("##notice", nullptr, flags)) {
        // A scale of 1.5 gives 3.0, while 0.4 or a non-positive scale gives 1.0.
        ImGui::SetWindowFontScale(scale > 0.0f ? std::max(1.0f, scale * 2.0f) : 1.0f);
        ImGui::TextWrapped("%s", _text.c_str());
        if (ImGui::Button("OK")) {
            _text.clear();
        }
    }
    // ImGui needs End after Begin even when Begin returns false.
    ImGui::End();
}

} // namespace frontend
