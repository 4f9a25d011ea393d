#pragma once

#include "engine/InputEvent.h"
#include "engine/Key.h"
#include "engine/Touch.h"
#include "engine/WorldSystem.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class World;

// Pointer, touch and key state of one world, sampled once at the start of each
// frame from the raw events fed since the previous frame. Positions are pixels
// with the origin at the bottom-left of the window (as Camera::ScreenPointToRay
// expects); the frontend flips its y axis when it feeds events.
//
// "Down" and "Up" are true only during the frame in which the change was sampled;
// "held" lasts until the release. A press and release fed within one frame read
// as both down and up in that frame and not held.
class Input : public WorldSystem {
public:
    static constexpr int kPointerButtons = 3;

    // The world's input, created on first use.
    static Input& Of(World& world);

    // Raw events, applied at the start of the next frame, in order.
    void Feed(const InputEvent& event) { _pending.push_back(event); }
    void FeedPointerMove(const glm::vec2& position) { Feed(InputEvent::Move(position)); }
    void FeedPointer(const glm::vec2& position, bool down, int button = 0) {
        Feed(InputEvent::Pointer(position, button, down));
    }
    void FeedKey(Key key, bool down) { Feed(InputEvent::KeyEvent(key, down)); }
    void FeedTouch(int fingerId, TouchAction action, const glm::vec2& position) {
        Feed(InputEvent::TouchEvent(fingerId, action, position));
    }

    // Lets go of every held button, key and finger at the next frame, as when
    // the window loses focus and the releases would never arrive.
    void ReleaseAll();

    // Scripted input for tests and the headless runner: the event is applied
    // when the frame with this frameCount is sampled (or the next one sampled).
    void Schedule(std::int64_t frame, const InputEvent& event);
    // Pointer down at `frame` and up at `frame + 1`, both at `position`.
    void ScheduleTap(std::int64_t frame, const glm::vec2& position, int button = 0);
    std::size_t ScheduledCount() const { return _scheduled.size(); }

    // With no touch screen, pointer button 0 also reads as finger 0 so that
    // swipe controls work with a mouse. The first real touch turns this off.
    void SetPointerSimulatesTouch(bool on) { _simulateTouch = on; }
    bool PointerSimulatesTouch() const { return _simulateTouch; }

    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 MousePosition() const { return _pointer; }
    glm::vec2 MouseDelta() const { return _pointer - _previousPointer; }
    // Wheel notches turned this frame, positive away from the user.
    float ScrollDelta() const { return _scroll; }
    void FeedWheel(float notches) { Feed(InputEvent::WheelEvent(notches)); }

    bool GetKeyDown(Key key) const { return Index(key) >= 0 && _keyDown[Index(key)]; }
    bool GetKey(Key key) const { return Index(key) >= 0 && _keyHeld[Index(key)]; }
    bool GetKeyUp(Key key) const { return Index(key) >= 0 && _keyUp[Index(key)]; }
    bool AnyKeyDown() const;

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // The i-th touch of this frame, in the order the fingers went down.
    const Touch& GetTouch(int i) const;
    const std::vector<Touch>& Touches() const { return _touches; }

    // True while the pointer is over a UI element that takes pointer input;
    // kept current by the pointer dispatcher each frame.
    bool PointerOverUI() const { return _pointerOverUI; }
    void SetPointerOverUI(bool over) { _pointerOverUI = over; }

    // Button changes of this frame in the order they happened, for dispatch.
    struct PointerTransition {
        int button = 0;
        bool down = false;
        glm::vec2 position{0.0f};
    };
    const std::vector<PointerTransition>& PointerTransitions() const { return _transitions; }

    // Applies the events of this frame; runs once per frame whoever calls first.
    void Sample(World& world);
    void BeginFrame(World& world) override { Sample(world); }

private:
    static int Index(Key key) {
        int i = static_cast<int>(key);
        return i > 0 && i < kKeyCount ? i : -1;
    }
    void Apply(const InputEvent& e);
    void ApplyTouch(int fingerId, TouchAction action, const glm::vec2& position);
    void AgeTouches();
    void ReleaseHeld();

    struct Scheduled {
        std::int64_t frame;
        std::uint64_t order;
        InputEvent event;
    };

    std::vector<InputEvent> _pending;
    std::vector<Scheduled> _scheduled;
    std::uint64_t _scheduleOrder = 0;
    std::int64_t _sampledFrame = -1;
    bool _releaseAll = false;

    glm::vec2 _pointer{0.0f};
    glm::vec2 _previousPointer{0.0f};
    float _scroll = 0.0f;
    std::array<bool, kPointerButtons> _buttonHeld{};
    std::array<bool, kPointerButtons> _buttonDown{};
    std::array<bool, kPointerButtons> _buttonUp{};
    std::vector<PointerTransition> _transitions;

    std::array<bool, kKeyCount> _keyHeld{};
    std::array<bool, kKeyCount> _keyDown{};
    std::array<bool, kKeyCount> _keyUp{};

    struct TouchState {
        Touch touch;
        glm::vec2 frameStart{0.0f};
        bool endPending = false; // went up in the frame it began
    };
    std::vector<TouchState> _touchStates;
    std::vector<Touch> _touches;
    bool _simulateTouch = true;
    static constexpr int kSimulatedFinger = -1000;

    bool _pointerOverUI = false;
};

} // namespace engine
