#pragma once

#include "engine/Key.h"

#include <glm/glm.hpp>

namespace engine {

enum class TouchAction { Down, Move, Up };

// One raw event as the frontend or a script feeds it.
struct InputEvent {
    enum class Kind { PointerMove, PointerButton, Key, Touch, Wheel };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f}; // pixels, origin bottom-left
    int button = 0;           // pointer button: 0 primary, 1 secondary, 2 middle
    bool down = false;        // pointer button or key
    engine::Key key = engine::Key::None;
    int fingerId = 0;
    TouchAction touch = TouchAction::Down;

    static InputEvent Pointer(const glm::vec2& pos, int button, bool down) {
        InputEvent e;
        e.kind = Kind::PointerButton;
        e.position = pos;
        e.button = button;
        e.down = down;
        return e;
    }
    static InputEvent Move(const glm::vec2& pos) {
        InputEvent e;
        e.position = pos;
        return e;
    }
    // A turn of the mouse wheel: `position.y` notches, positive away from the user.
    static InputEvent WheelEvent(float notches) {
        InputEvent e;
        e.kind = Kind::Wheel;
        e.position = {0.0f, notches};
        return e;
    }
    static InputEvent KeyEvent(engine::Key k, bool down) {
        InputEvent e;
        e.kind = Kind::Key;
        e.key = k;
        e.down = down;
        return e;
    }
    static InputEvent TouchEvent(int finger, TouchAction action, const glm::vec2& pos) {
        InputEvent e;
        e.kind = Kind::Touch;
        e.fingerId = finger;
        e.touch = action;
        e.position = pos;
        return e;
    }
};

} // namespace engine
