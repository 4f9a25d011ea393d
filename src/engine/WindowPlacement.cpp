/*
 * Fits a remembered window to the displays present now, choosing a display first, then the size,
 * then the position.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>

namespace engine {

WindowPlacement WindowPlacement::ClampedTo(std::span<const ScreenRect> displays) const {
    if (displays.empty()) {
        return *this;
    }
    const ScreenRect* screen = &displays.front();
    if (hasPosition) {
        const int cx = x + width / 2;
        const int cy = y + height / 2;
        for (const ScreenRect& d : displays) {
            if (cx >= d.x && cx < d.x + d.width && cy >= d.y && cy < d.y + d.height) {
                screen = &d;
                break;
            }
        }
    }
    WindowPlacement out = *this;
    // The lower bound shrinks with the display: 100 pixels wide gives the range 100 to 100, not
    // 180 to 100.
    out.width = std::clamp(width, std::min(kMinWidth, screen->width), std::max(screen->width, 1));
    out.height = std::clamp(height, std::min(kMinHeight, screen->height), std::max(screen->height, 1));
    if (hasPosition) {
        // Uses the size already limited: on a 1920 wide display at 0, a 540 wide window at 1800
        // moves to 1380.
        out.x = std::clamp(x, screen->x, screen->x + screen->width - out.width);
        out.y = std::clamp(y, screen->y, screen->y + screen->height - out.height);
    }
    return out;
}

} // namespace engine
