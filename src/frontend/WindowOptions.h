#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace frontend {

// How the windowed game runs; the app fills it from its command line.
struct WindowOptions {
    int width = 540; // window size in screen coordinates (portrait)
    int height = 960;
    std::string title = "Plinthor Tycoon";
    bool hidden = false; // tests and benchmarks run without showing the window
    bool vsync = true;   // adaptive vsync, falling back to plain vsync
    int frameCap = 60;   // frames per second when vsync is off or unavailable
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
    // Read each frame; true keeps the screen saver off (the device service's flag).
    std::function<bool()> keepScreenAwake;
    // The debug console's "Low memory" button raises the device's warning through this.
    std::function<void()> lowMemory;
    // The device's graphics quality level, read each frame (0 lowest); empty: the highest.
    std::function<int()> qualityLevel;
};

} // namespace frontend
