/*
 * Turns queued raw events into per-frame pointer, key and touch state. Sample drives it: it clears
 * last frame's edges, ages the touches, merges due scripted events behind the fed ones, passes
 * each through Apply, and then rebuilds the public touch list from the internal touch states.
 * Apply drops repeated changes, and ApplyTouch moves each finger through its phases. Mouse button
 * 0 can feed that same touch path under a reserved finger id, so both kinds of input share one set
 * of rules.
 */
#include "engine/Input.h"

#include "engine/World.h"

#include <algorithm>

namespace engine {

Input& Input::Of(World& world) {
    if (auto* input = world.GetSystem<Input>()) {
        return *input;
    }
    return world.AddSystem<Input>();
}

// The running order number breaks ties between events scheduled for the same frame, so they apply
// in call order.
void Input::Schedule(std::int64_t frame, const InputEvent& event) {
    _scheduled.push_back(Scheduled{frame, _scheduleOrder++, event});
}

void Input::ScheduleTap(std::int64_t frame, const glm::vec2& position, int button) {
    Schedule(frame, InputEvent::Pointer(position, button, true));
    // The release comes one frame later so that the button reads as held for a frame in between: a
    // tap at frame 5 is down in 5 and up in 6.
    Schedule(frame + 1, InputEvent::Pointer(position, button, false));
}

void Input::ReleaseAll() {
    // Applied after whatever was fed before, so a press fed in this frame is released too.
    _releaseAll = true;
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kPointerButtons && _buttonDown[button];
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kPointerButtons && _buttonHeld[button];
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kPointerButtons && _buttonUp[button];
}

bool Input::AnyKeyDown() const {
    return std::find(_keyDown.begin(), _keyDown.end(), true) != _keyDown.end();
}

// An index out of range yields a shared default touch. A reference to a real touch lasts only
// until the next sampled frame, which rebuilds the list.
const Touch& Input::GetTouch(int i) const {
    static const Touch kNone{};
    return i >= 0 && i < TouchCount() ? _touches[i] : kNone;
}

void Input::Sample(World& world) {
    const std::int64_t frame = world.time().frameCount;
    // A second call in the same frame must stop here, or it would clear the edges that the first
    // call produced.
    if (frame == _sampledFrame) {
        return;
    }
    _sampledFrame = frame;

    // Only the one-frame edges are cleared; the held arrays carry over, since Apply compares
    // against them.
    _buttonDown.fill(false);
    _buttonUp.fill(false);
    _keyDown.fill(false);
    _keyUp.fill(false);
    _transitions.clear();
    // Taken before any event moves the pointer, so MouseDelta covers all of this frame's moves.
    _previousPointer = _pointer;
    _scroll = 0.0f;
    // Must precede the new events, so that a phase set by them survives until the next frame.
    AgeTouches();

    // Scripted events due by now join the fed ones, in the order they were scheduled.
    std::vector<Scheduled> due;
    // Future events move to the front and stay; the tail holds those due, including overdue ones.
    // At frame 7, events for 5 and 7 are taken and one for 8 remains.
    auto split = std::stable_partition(_scheduled.begin(), _scheduled.end(),
                                       [frame](const Scheduled& s) { return s.frame > frame; });
    due.assign(split, _scheduled.end());
    _scheduled.erase(split, _scheduled.end());
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    std::vector<InputEvent> events;
    events.swap(_pending);
    for (const Scheduled& s : due) {
        events.push_back(s.event);
    }
    for (const InputEvent& e : events) {
        Apply(e);
    }
    if (_releaseAll) {
        _releaseAll = false;
        ReleaseHeld();
    }

    _touches.clear();
    for (const TouchState& s : _touchStates) {
        Touch t = s.touch;
        // Net movement within the frame: several moves add up to one delta.
        t.deltaPosition = t.position - s.frameStart;
        if (t.fingerId == kSimulatedFinger) {
            t.fingerId = 0; // the game sees the mouse as the first finger
        }
        _touches.push_back(t);
    }
}

void Input::ReleaseHeld() {
    for (int b = 0; b < kPointerButtons; ++b) {
        if (_buttonHeld[b]) {
            // Going through Apply also records the up edge and the transition, and ends the
            // simulated finger if button 0 drives it.
            Apply(InputEvent::Pointer(_pointer, b, false));
        }
    }
    // Starts at 1 because Index rejects key 0, None.
    for (int k = 1; k < kKeyCount; ++k) {
        if (_keyHeld[k]) {
            Apply(InputEvent::KeyEvent(static_cast<Key>(k), false));
        }
    }
    std::vector<TouchState> fingers = _touchStates;
    for (const TouchState& s : fingers) {
        ApplyTouch(s.touch.fingerId, TouchAction::Up, s.touch.position);
    }
}

void Input::AgeTouches() {
    // An ended touch was already visible for one full frame, so it goes now.
    _touchStates.erase(std::remove_if(_touchStates.begin(), _touchStates.end(),
                                      [](const TouchState& s) { return s.touch.phase == TouchPhase::Ended; }),
                       _touchStates.end());
    for (TouchState& s : _touchStates) {
        s.frameStart = s.touch.position;
        if (s.endPending) {
            s.endPending = false;
            s.touch.phase = TouchPhase::Ended;
        } else {
            s.touch.phase = TouchPhase::Stationary;
        }
    }
}

void Input::Apply(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::PointerMove:
        _pointer = e.position;
        if (_simulateTouch && _buttonHeld[0]) {
            ApplyTouch(kSimulatedFinger, TouchAction::Move, e.position);
        }
        break;
    case InputEvent::Kind::PointerButton: {
        _pointer = e.position;
        if (e.button < 0 || e.button >= kPointerButtons) {
            break;
        }
        if (_buttonHeld[e.button] == e.down) {
            break; // a repeated press or a release without press changes nothing
        }
        _buttonHeld[e.button] = e.down;
        (e.down ? _buttonDown : _buttonUp)[e.button] = true;
        _transitions.push_back(PointerTransition{e.button, e.down, e.position});
        if (_simulateTouch && e.button == 0) {
            ApplyTouch(kSimulatedFinger, e.down ? TouchAction::Down : TouchAction::Up, e.position);
        }
        break;
    }
    case InputEvent::Kind::Wheel:
        // Adds up, so several wheel events in one frame all count.
        _scroll += e.position.y;
        break;
    case InputEvent::Kind::Key: {
        int i = Index(e.key);
        if (i < 0 || _keyHeld[i] == e.down) {
            break;
        }
        _keyHeld[i] = e.down;
        (e.down ? _keyDown : _keyUp)[i] = true;
        break;
    }
    case InputEvent::Kind::Touch:
        if (_simulateTouch) {
            // A real touch screen: drop the simulated finger for good.
            _simulateTouch = false;
            _touchStates.erase(
                std::remove_if(_touchStates.begin(), _touchStates.end(),
                               [](const TouchState& s) { return s.touch.fingerId == kSimulatedFinger; }),
                _touchStates.end());
        }
        ApplyTouch(e.fingerId, e.touch, e.position);
        break;
    }
}

void Input::ApplyTouch(int fingerId, TouchAction action, const glm::vec2& position) {
    auto it = std::find_if(_touchStates.begin(), _touchStates.end(),
                           [fingerId](const TouchState& s) { return s.touch.fingerId == fingerId; });
    switch (action) {
    case TouchAction::Down:
        if (it != _touchStates.end() && it->touch.phase != TouchPhase::Ended) {
            it->touch.position = position; // a missed release: keep the finger
            break;
        }
        // The same finger ended earlier in this frame; its old entry gives way, keeping one entry
        // per finger id, and the new press joins the end of the list.
        if (it != _touchStates.end()) {
            _touchStates.erase(it);
        }
        {
            TouchState s;
            s.touch = Touch{fingerId, TouchPhase::Began, position, glm::vec2(0.0f)};
            s.frameStart = position;
            _touchStates.push_back(s);
        }
        break;
    case TouchAction::Move:
        if (it == _touchStates.end() || it->touch.phase == TouchPhase::Ended) {
            break;
        }
        it->touch.position = position;
        // A finger that began this frame keeps Began even if it moves; its delta still shows the
        // movement.
        if (it->touch.phase == TouchPhase::Stationary) {
            it->touch.phase = TouchPhase::Moved;
        }
        break;
    case TouchAction::Up:
        if (it == _touchStates.end() || it->touch.phase == TouchPhase::Ended) {
            break;
        }
        it->touch.position = position;
        if (it->touch.phase == TouchPhase::Began) {
            // Down and up both applied in frame 10 read as Began in 10 and Ended in 11, and the
            // touch is gone in 12.
            it->endPending = true; // seen as begun now and ended next frame
        } else {
            it->touch.phase = TouchPhase::Ended;
        }
        break;
    }
}

} // namespace engine
