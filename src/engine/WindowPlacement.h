#pragma once

#include <span>

namespace engine {

// A rectangle of the desktop in screen coordinates (one display's usable area).
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the game's window is: its size and position when not fullscreen, and whether
// it is fullscreen. The game keeps it between launches.
struct WindowPlacement {
    int width = 540;
    int height = 960;
    bool hasPosition = false; // else centred
    int x = 0;
    int y = 0;
    bool fullscreen = false;

    static constexpr int kMinWidth = 180;
    static constexpr int kMinHeight = 320;

    // The placement moved and shrunk onto the display that holds the window's centre (the
    // first display when none does), so that a window remembered on a larger or a missing
    // screen opens whole and reachable. Unchanged when no display is known.
    WindowPlacement ClampedTo(std::span<const ScreenRect> displays) const;
};

} // namespace engine
