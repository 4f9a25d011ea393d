#include "frontend/GlWindow.h"

#include <cstring>
#include <epoxy/gl.h>

namespace frontend {

GlWindow::~GlWindow() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_awake) {
        SDL_EnableScreenSaver();
    }
    if (_sdlVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool GlWindow::Open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = kNoDisplay;
        return false;
    }
    _sdlVideo = true;
    // Without a display SDL falls back to drivers that draw nowhere: the game would run
    // unseen for ever. They are only for those who ask for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strstr(asked, driver) == nullptr)) {
        _error = kNoDisplay;
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (_window == nullptr) {
        _error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        _error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    if (epoxy_gl_version() < 33) {
        _error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version());
        return false;
    }
    _interval = 0;
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) == 0) {
            _interval = -1;
        } else if (SDL_GL_SetSwapInterval(1) == 0) {
            _interval = 1;
        }
    }
    if (_interval == 0) {
        SDL_GL_SetSwapInterval(0);
    }
    return true;
}

glm::ivec2 GlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 GlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void GlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
}

void GlWindow::ToggleFullscreen() {
    _fullscreen = !_fullscreen;
    SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::SetKeepScreenAwake(bool on) {
    if (on == _awake) {
        return;
    }
    _awake = on;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string GlWindow::Describe() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version != nullptr ? version : "?") + " / " + (renderer != nullptr ? renderer : "?");
}

} // namespace frontend
