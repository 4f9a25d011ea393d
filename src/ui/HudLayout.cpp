/*
 * Switches registered HUD rectangles and the canvas scaling between two arrangements, and measures
 * what the bands leave free. Arrange records both placements of a rectangle, and Update calls
 * Apply on the first frame and whenever the orientation flips. Apply also voids the cached clear
 * area, which ClearArea measures again when next asked.
 */
#include "ui/HudLayout.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UiLayout.h"

#include <algorithm>

namespace UiScripts {

namespace {
void Place(engine::RectTransform& rect, const HudLayout::Placement& p) {
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.sizeDelta = p.sizeDelta;
    rect.SetAnchoredPosition(p.position);
}
} // namespace

// The rectangle's present placement is taken as its portrait one, so call this once per rectangle
// and before anything moves it. The pointer is kept: the rectangle must outlive this object's
// updates.
void HudLayout::Arrange(engine::RectTransform& rect, const Placement& landscape) {
    const Placement asBuilt{rect.anchorMin, rect.anchorMax, rect.sizeDelta, rect.AnchoredPosition()};
    _entries.push_back({&rect, asBuilt, landscape});
    // Update acts only on a turn, so a rectangle added while landscape is in force has to be
    // placed here.
    if (_applied && _landscape) {
        Place(rect, landscape);
    }
}

void HudLayout::Awake() {
    // Saved before Apply first overwrites these values; they are what a return to portrait
    // restores.
    if (canvas != nullptr) {
        _portraitMatch = canvas->matchWidthOrHeight;
        _portraitReference = canvas->referenceResolution;
    }
}

void HudLayout::Update() {
    const glm::ivec2 screen = engine::Camera::ScreenSize(world());
    // A square screen counts as portrait.
    const bool landscape = screen.x > screen.y;
    if (!_applied || landscape != _landscape) {
        Apply(landscape);
    }
}

void HudLayout::Apply(bool landscape) {
    _landscape = landscape;
    _applied = true;
    _clearFor = glm::ivec2(0); // measured again in the new arrangement
    for (Entry& e : _entries) {
        Place(*e.rect, landscape ? e.landscape : e.portrait);
    }
    if (canvas != nullptr) {
        canvas->matchWidthOrHeight = landscape ? landscapeMatch : _portraitMatch;
        canvas->referenceResolution = landscape ? landscapeReference : _portraitReference;
    }
}

glm::vec4 HudLayout::ClearArea() const {
    const glm::ivec2 size = engine::Camera::ScreenSize(world());
    if (size == _clearFor && _applied) {
        return _clear;
    }
    int bandsSeen = 0;
    const glm::vec4 area = MeasureClearArea(bandsSeen);
    // A measurement that saw no band is returned but not kept, so the next call tries again
    // instead of holding on to the whole screen.
    if (bandsSeen > 0 && _applied) {
        _clearFor = size;
        _clear = area;
    }
    return area;
}

// Starts from the full screen and lets each band push one edge inward. On a 1080 by 1920 screen, a
// band from y 1720 to the top costs 200 * 1080 = 216000 pixels as a top cut and 2073600 as any
// other, so hi.y becomes 1720 and the area ends at about 0.896 of the height.
glm::vec4 HudLayout::MeasureClearArea(int& bandsSeen) const {
    const glm::vec2 screen(engine::Camera::ScreenSize(world()));
    glm::vec2 lo(0.0f);
    glm::vec2 hi = screen;
    for (const engine::GameObject* band : bands) {
        const auto rect = band != nullptr ? engine::UiLayout::ScreenRect(*band) : std::nullopt;
        if (!rect.has_value()) {
            continue;
        }
        ++bandsSeen;
        // A band takes the strip between it and the nearest screen edge: whichever of
        // the four cuts loses the least of the screen.
        const float above = (screen.y - rect->min.y) * screen.x;
        const float below = rect->max.y * screen.x;
        const float left = rect->max.x * screen.y;
        const float right = (screen.x - rect->min.x) * screen.y;
        const float least = std::min({above, below, left, right});
        if (least == above) {
            hi.y = std::min(hi.y, rect->min.y);
        } else if (least == below) {
            lo.y = std::max(lo.y, rect->max.y);
        } else if (least == left) {
            lo.x = std::max(lo.x, rect->max.x);
        } else {
            hi.x = std::min(hi.x, rect->min.x);
        }
    }
    // Also catches a screen of zero width or height, before the divisions below.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return {0.0f, 0.0f, 1.0f, 1.0f}; // nothing left: frame the whole screen
    }
    return {lo.x / screen.x, lo.y / screen.y, hi.x / screen.x, hi.y / screen.y};
}

} // namespace UiScripts
