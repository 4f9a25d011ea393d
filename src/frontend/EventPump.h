#pragma once

#include <SDL.h>

namespace engine {
class World;
}

namespace frontend {

// What the window itself must do after an event.
struct WindowActions {
    bool quit = false;
    bool toggleConsole = false;
    bool toggleFullscreen = false;
    bool screenshot = false;
    bool resized = false;
};

// Turns SDL events into the engine's application events (focus, pause,
// quit) and the window's own keys: backquote for the console, F11 for
// fullscreen, F12 for a screenshot, Ctrl+Q to quit.
class EventPump {
public:
    explicit EventPump(engine::World& world) : _world(world) {}

    void Handle(const SDL_Event& event, WindowActions& actions);
    bool Paused() const { return _paused; }
    bool Focused() const { return _focused; }

private:
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    engine::World& _world;
    bool _paused = false;
    bool _focused = true;
};

} // namespace frontend
