/*
 * Splits SDL events into two paths: focus and pause changes go straight to the world, while quit,
 * resize and shortcut keys only raise flags in the caller's WindowActions. Flags are set here but
 * never cleared, so the caller has to reset them between rounds or a request repeats.
 */
#include "frontend/EventPump.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace frontend {

// Several events can mean the same state, such as minimized followed by hidden; the comparison
// lets the world hear of it once.
void EventPump::SetPaused(bool paused) {
    if (paused != _paused) {
        _paused = paused;
        _world.SendApplicationPause(paused);
    }
}

void EventPump::SetFocused(bool focused) {
    if (focused != _focused) {
        _focused = focused;
        if (!focused) {
            // Releases that happen in another window never reach us.
            engine::Input::Of(_world).ReleaseAll();
        }
        _world.SendApplicationFocus(focused);
    }
}

void EventPump::Handle(const SDL_Event& event, WindowActions& actions) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        actions.quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            actions.resized = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        // A held key keeps sending key-down events; skipping the repeats gives one toggle per
        // press.
        if (event.key.repeat != 0) {
            break;
        }
        // Matched by scancode, the key's physical place, so the keyboard layout doesn't matter;
        // the keys below go by their layout symbol.
        if (event.key.keysym.scancode == SDL_SCANCODE_GRAVE) {
            actions.toggleConsole = true;
        } else if (event.key.keysym.sym == SDLK_F11) {
            actions.toggleFullscreen = true;
        } else if (event.key.keysym.sym == SDLK_F12) {
            actions.screenshot = true;
        } else if (event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            actions.quit = true; // closing saves, as closing the window does
        }
        break;
    default:
        break;
    }
}

} // namespace frontend
