/*
 * Switches a behaviour on and off, and passes its timed calls and coroutines to the world's
 * scheduler and routine runner with itself as the owner. Being enabled is only a wish; being
 * registered with the world is what counts as running.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/RoutineRunner.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace engine {

Behaviour::~Behaviour() {
    // A copy that was never attached has no owner, and world() would dereference null.
    if (IsAttached()) {
        world().ForgetBehaviour(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored even while the object is inactive, where no callback runs.
    _enabled = enabled;
    GameObject& owner = gameObject();
    if (!owner.ActiveInHierarchy() || IsDestroyRequested()) {
        return;
    }
    if (enabled) {
        if (!_awoken) {
            _awoken = true;
            Awake();
        }
        // Awake may itself call SetEnabled, so both flags are read again before OnEnable.
        if (!_registered && _enabled) {
            owner.world().Register(*this);
            OnEnable();
        }
    } else if (_registered) {
        owner.world().Unregister(*this);
        OnDisable();
    }
}

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> call, bool realtime) {
    // Passes -1.0 where InvokeRepeating passes its period.
    world().scheduler().Schedule(*this, name, delay, -1.0, std::move(call), realtime);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call,
                                bool realtime) {
    world().scheduler().Schedule(*this, name, delay, period, std::move(call), realtime);
}

void Behaviour::CancelInvoke(std::string_view name) { world().scheduler().Cancel(*this, name); }

void Behaviour::CancelInvoke() { world().scheduler().CancelAll(*this); }

bool Behaviour::IsInvoking(std::string_view name) const { return world().scheduler().IsScheduled(*this, name); }

bool Behaviour::IsInvoking() const { return world().scheduler().IsScheduled(*this); }

std::uint64_t Behaviour::StartCoroutine(Routine routine) {
    if (!_registered) {
        // As with a disabled behaviour, nothing runs.
        return 0;
    }
    return world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(std::uint64_t id) { world().routines().Stop(id); }

void Behaviour::StopAllCoroutines() { world().routines().StopAll(*this); }

} // namespace engine
