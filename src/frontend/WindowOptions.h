#pragma once

#include "engine/Device.h"
#include "engine/PixelImage.h"
#include "frontend/ConsoleEvent.h"
#include "engine/WindowPlacement.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace frontend {

// How the windowed game runs; the app fills it from its command line.
struct WindowOptions {
    int width = 540; // window size in screen coordinates (portrait)
    int height = 960;
    // Where the window opens (else centred) and whether fullscreen; a remembered
    // placement is fitted onto the screens there are now.
    bool hasPosition = false;
    int x = 0;
    int y = 0;
    bool fullscreen = false;
    bool fitToScreen = false;
    engine::WindowPlacement Placement() const { return {width, height, hasPosition, x, y, fullscreen}; }
    // The window's icon; none when empty.
    engine::PixelImage icon;
    // Shown over the game until the player presses OK (the last run's crash report).
    std::string notice;
    // Told where the window was as the game closes, to remember it.
    std::function<void(const engine::WindowPlacement&)> onClose;
    // Called while the OpenGL context still exists, just before it goes: GPU objects made
    // outside the window (the card pictures' renderer) are released here.
    std::function<void()> onContextEnd;
    std::string title = "Plinthor Tycoon";
    // The name desktops match the window to its desktop entry and icon by (X11 class,
    // Wayland app id); empty leaves SDL's choice, the program's name.
    std::string appId;
    bool hidden = false; // tests and benchmarks run without showing the window
    bool vsync = true;   // adaptive vsync, falling back to plain vsync
    // Without vsync (off or unavailable) the window draws at its display's rate, or at
    // this many frames per second when the display does not say.
    int frameCap = 60;
    bool debugConsole = false;
    // Where F12 screenshots go (a "screenshots" folder inside it).
    std::filesystem::path dataDir;
    // Save this frame and exit 0 once `screenshotAfter` game seconds have run.
    std::filesystem::path screenshot;
    double screenshotAfter = 0.0;
    // One logic frame per drawn frame, whatever the wall clock says: makes
    // screenshots and tests independent of how fast the machine draws. While a
    // screenshot is pending, up to 30 logic frames run per drawn frame.
    bool lockstep = false;
    bool instancing = true;
    bool audio = true;
    // Mix by the game's clock instead of a device and write the mix to this WAV file.
    std::filesystem::path audioDump;
    // Its vibration requests are felt through a controller or haptic device when there is one.
    const engine::Device* device = nullptr;
    // Read each frame; true keeps the screen saver off (the device service's flag).
    std::function<bool()> keepScreenAwake;
    // The debug console's "Low memory" button raises the device's warning through this.
    std::function<void()> lowMemory;
    // The latest analytics events, for the console's Events tab (unset: no tab).
    std::function<std::vector<ConsoleEvent>()> analyticsEvents;
    // The device's graphics quality level, read each frame (0 lowest); empty: the highest.
    std::function<int()> qualityLevel;
};

} // namespace frontend
