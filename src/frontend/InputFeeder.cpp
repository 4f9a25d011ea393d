/*
 * Translates one SDL event at a time into calls on the world's engine::Input. Handle picks the
 * call from the event type, using ToInput for mouse positions and MapKey for key codes. The feeder
 * keeps nothing but the world reference, so both sizes come in with each call and must be current
 * for the event. Event types, buttons and keys without a counterpart here are dropped.
 */
#include "frontend/InputFeeder.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace frontend {

// Letters, digits and function keys are mapped by offset, so engine::Key must keep each of these
// runs consecutive: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. Whatever neither a range nor
// the switch catches becomes Key::None, which Handle ignores.
engine::Key InputFeeder::MapKey(SDL_Keycode key) {
    using engine::Key;
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    }
    switch (key) {
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_UP:
        return Key::UpArrow;
    case SDLK_DOWN:
        return Key::DownArrow;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKQUOTE:
        return Key::Backquote;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::LeftShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::LeftControl;
    default:
        return Key::None;
    }
}

// An 800x600 window over a 1600x1200 drawable scales by 2, so (100, 50) becomes (200, 1200 - 100)
// = (200, 1100). A window side of zero takes scale 1 instead of dividing by zero.
glm::vec2 InputFeeder::ToInput(glm::vec2 window, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    glm::vec2 scale(
        windowSize.x > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x) : 1.0f,
        windowSize.y > 0 ? static_cast<float>(drawableSize.y) / static_cast<float>(windowSize.y) : 1.0f);
    return {window.x * scale.x, static_cast<float>(drawableSize.y) - window.y * scale.y};
}

void InputFeeder::Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    engine::Input& input = engine::Input::Of(_world);
    auto at = [&](int x, int y) {
        return ToInput(glm::vec2(static_cast<float>(x), static_cast<float>(y)), windowSize, drawableSize);
    };
    // SDL gives touches as fractions of the window, so only the drawable size matters: (0.25,
    // 0.25) in 1600x1200 lands at (400, 900).
    auto finger = [&](const SDL_TouchFingerEvent& f) {
        return glm::vec2(f.x * static_cast<float>(drawableSize.x),
                         (1.0f - f.y) * static_cast<float>(drawableSize.y));
    };
    // SDL numbers the middle button 2 and the right one 3; here right is 1 and middle 2. The -1
    // makes the caller skip other buttons.
    auto button = [](Uint8 b) {
        return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input.FeedPointerMove(at(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign, so negating it gives both settings one
        // direction.
        input.FeedWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<float>(event.wheel.y)
                                                                        : static_cast<float>(event.wheel.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (int b = button(event.button.button); b >= 0) {
            input.FeedPointer(at(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN, b);
        }
        break;
    // Touches arrive as touches and, through SDL's mouse emulation, as the
    // primary pointer too, which is what the UI and the taps listen to.
    case SDL_FINGERDOWN:
        input.FeedTouch(static_cast<int>(event.tfinger.fingerId), engine::TouchAction::Down,
                        finger(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        input.FeedTouch(static_cast<int>(event.tfinger.fingerId), engine::TouchAction::Move,
                        finger(event.tfinger));
        break;
    case SDL_FINGERUP:
        input.FeedTouch(static_cast<int>(event.tfinger.fingerId), engine::TouchAction::Up,
                        finger(event.tfinger));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat events are skipped, so a held key is fed as a single press.
        if (event.key.repeat == 0) {
            if (engine::Key k = MapKey(event.key.keysym.sym); k != engine::Key::None) {
                input.FeedKey(k, event.type == SDL_KEYDOWN);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace frontend
