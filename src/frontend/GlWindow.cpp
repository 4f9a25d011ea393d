/*
 * Opens an SDL window with an OpenGL 3.3 core context and keeps what is needed to put both away
 * again. Open runs in stages, video subsystem, window, context, swap interval, and stops at the
 * first that fails with the reason in _error. The _fullscreen flag and the _windowed geometry work
 * as a pair: Placement reads the live window or the kept geometry depending on the flag, and
 * ToggleFullscreen refreshes the one before flipping the other.
 */
#include "frontend/GlWindow.h"

#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>
#include <vector>

namespace frontend {

// Undoes Open in reverse, each step behind its own check, so an Open that stopped halfway is
// cleaned up too. The screen saver call needs the video subsystem, which therefore goes last.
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
    // SDL 2 holds the screen saver off by default once video starts, so the hint has to come
    // before the init; SetKeepScreenAwake then decides.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!options.appId.empty()) { // read as the video subsystem starts; a value set outside wins
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::EngineLog().Warning(std::string("SDL video: ") + SDL_GetError()); // the why, for the log
        _error = kNoDisplay;
        return false;
    }
    // Set before the driver check below, so that returning from there still leaves the destructor
    // to shut the subsystem down.
    _sdlVideo = true;
    // Without a display SDL falls back to drivers that draw nowhere: the game would run
    // unseen for ever. They are only for those who ask for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The variable may hold a comma-separated list, hence a substring search: "x11,dummy" counts
    // as asking for dummy.
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (asked == nullptr || std::strstr(asked, driver) == nullptr)) {
        _error = kNoDisplay;
        return false;
    }
    // SDL reads these attributes while creating the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    engine::WindowPlacement place = options.Placement();
    if (options.fitToScreen) {
        std::vector<engine::ScreenRect> displays;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect r;
            if (SDL_GetDisplayUsableBounds(i, &r) == 0) {
                displays.push_back({r.x, r.y, r.w, r.h});
            }
        }
        place = place.ClampedTo(displays);
    }
    _window = SDL_CreateWindow(options.title.c_str(), place.hasPosition ? place.x : SDL_WINDOWPOS_CENTERED,
                               place.hasPosition ? place.y : SDL_WINDOWPOS_CENTERED, place.width,
                               place.height, flags);
    if (_window == nullptr) {
        _error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, engine::WindowPlacement::kMinWidth,
                             engine::WindowPlacement::kMinHeight);
    // _fullscreen is still false here, so this records the real windowed geometry before a
    // fullscreen start can replace it.
    _windowed = Placement();
    if (!options.icon.rgba.empty()) {
        // The surface borrows the option's pixels without copying them; a row is width * 4 bytes,
        // so 256 for an icon 64 wide.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(options.icon.rgba.data()), options.icon.width, options.icon.height, 32,
            options.icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon != nullptr) {
            SDL_SetWindowIcon(_window, icon);
            SDL_FreeSurface(icon);
        }
    }
    if (place.fullscreen) {
        ToggleFullscreen();
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        _error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // epoxy gives ten times the major version plus the minor, so 3.3 reads as 33. It asks the
    // current context, which the creation above has just made current.
    if (epoxy_gl_version() < 33) {
        _error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version());
        return false;
    }
    _interval = 0;
    if (options.vsync) {
        // Adaptive sync is tried first, then plain vsync; if the driver refuses both, _interval
        // stays 0 and syncing is switched off explicitly.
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

int GlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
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

// In fullscreen only the flag is fresh: a 540 by 960 window gone fullscreen still reports 540 by
// 960, so that size survives to be restored.
engine::WindowPlacement GlWindow::Placement() const {
    engine::WindowPlacement p = _windowed;
    if (!_fullscreen && _window != nullptr) {
        SDL_GetWindowPosition(_window, &p.x, &p.y);
        SDL_GetWindowSize(_window, &p.width, &p.height);
        p.hasPosition = true;
    }
    p.fullscreen = _fullscreen;
    return p;
}

void GlWindow::ToggleFullscreen() {
    if (!_fullscreen) {
        // Must precede the flip below, since Placement stops reading the live window once
        // _fullscreen is true.
        _windowed = Placement(); // what leaving fullscreen, or the next launch, goes back to
    }
    _fullscreen = !_fullscreen;
    SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::SetKeepScreenAwake(bool on) {
    // The window loop may call this every frame; SDL is only told when the wish changes.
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
    // glGetString may return null, from which a std::string must not be built.
    return std::string(version != nullptr ? version : "?") + " / " + (renderer != nullptr ? renderer : "?");
}

} // namespace frontend
