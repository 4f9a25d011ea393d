#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class Routine;
struct Collision;

// A component with a lifecycle. The world calls, in order: Awake once when the
// object is first active; OnEnable each time it becomes active and enabled;
// Start once before its first Update; Update and LateUpdate every frame;
// FixedUpdate every fixed step; OnDisable when it stops being active and
// enabled; OnDestroy once when it is destroyed. Application events reach every
// active and enabled behaviour.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}
    ~Behaviour() override;
    Behaviour* AsBehaviour() final { return this; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _registered; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, they tell the world so, and its pass stops calling them.
    virtual void Update() { _idlePasses |= idleUpdate; }
    virtual void LateUpdate() { _idlePasses |= idleLateUpdate; }
    virtual void FixedUpdate() { _idlePasses |= idleFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // A pointer press released over this object's collider.
    virtual void OnMouseDown() {}

    // Calls scheduled by name, in game time unless realtime is asked for.
    void Invoke(std::string_view name, float delay, std::function<void()> call, bool realtime = false);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call,
                         bool realtime = false);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Stepped routines; they stop when this behaviour is disabled or destroyed.
    // One started on an inactive or disabled behaviour does nothing; one
    // started from Awake of an active, enabled object runs.
    std::uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();

private:
    friend class World;
    friend class GameObject;
    friend class BehaviourList;
    // Bits of _idlePasses: the passes whose method this behaviour leaves as it is.
    static constexpr std::uint8_t idleUpdate = 1, idleLateUpdate = 2, idleFixedUpdate = 4;
    // Awake once, then OnEnable when the object is active and this is enabled.
    void WakeAndEnable();
    bool WillRun() const;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _registered = false; // in the world's update list
    bool _pendingStart = false;
    bool _warnedInactiveStart = false;
    std::uint8_t _idlePasses = 0;
    // The position in each of the world's lists (BehaviourList slots).
    std::array<std::size_t, 4> _listIndex{};
};

} // namespace engine
