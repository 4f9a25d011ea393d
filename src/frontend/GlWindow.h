#pragma once

#include "frontend/WindowOptions.h"

#include <SDL.h>
#include <glm/glm.hpp>
#include <string>

namespace frontend {

// The SDL window with its OpenGL 3.3 core context.
class GlWindow {
public:
    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Error() when no display can be had (none, or only SDL's invisible drivers).
    static constexpr const char* kNoDisplay =
        "no display found; run it with --headless, or under a virtual display: xvfb-run -a plinthor";

    // False with Error() when SDL, the window or the GL context is unavailable.
    bool Open(const WindowOptions& options);
    const std::string& Error() const { return _error; }

    SDL_Window* Handle() const { return _window; }
    SDL_GLContext Context() const { return _context; }
    // Pixels of the framebuffer (larger than the window on high-DPI screens).
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    void Resize(int width, int height);

    void ToggleFullscreen();
    bool Fullscreen() const { return _fullscreen; }
    // The size and position it has (or had before going fullscreen), and fullscreen.
    engine::WindowPlacement Placement() const;
    // 0 none, 1 vsync, -1 adaptive.
    int SwapInterval() const { return _interval; }
    // Frames per second of the display the window is on; 0 when it does not say.
    int RefreshRate() const;
    void SetKeepScreenAwake(bool on);
    void Swap() { SDL_GL_SwapWindow(_window); }

    // e.g. "4.5 (Core Profile) Mesa 22.3.6 / llvmpipe (LLVM 15.0.6, 256 bits)"
    std::string Describe() const;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _fullscreen = false;
    engine::WindowPlacement _windowed; // kept while fullscreen
    bool _awake = false;
    int _interval = 0;
    bool _sdlVideo = false;
    std::string _error;
};

} // namespace frontend
