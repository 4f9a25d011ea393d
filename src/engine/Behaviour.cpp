/*
 * Drives a behaviour's enabling and disabling, and forwards its timed calls and coroutines to the
 * world's scheduler and routine runner. SetEnabled and WakeAndEnable both go by _registered, which
 * tells whether enabling has already been done and whether OnDisable is due.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineRunner.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace engine {

Behaviour::~Behaviour() {
    if (IsAttached()) {
        world().ForgetBehaviour(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored before the early return below, so a change made while the object is inactive is kept
    // for WakeAndEnable to read later.
    _enabled = enabled;
    GameObject& owner = gameObject();
    if (!owner.ActiveInHierarchy() || IsDestroyRequested()) {
        return;
    }
    // A behaviour that disables itself in its first Awake is not registered yet, so it gets no
    // OnDisable here; WakeAndEnable cleans up once Awake returns.
    if (enabled) {
        WakeAndEnable();
    } else if (_registered) {
        owner.world().Unregister(*this);
        OnDisable();
    }
}

void Behaviour::Invoke(std::string_view name, float delay, std::function<void()> call, bool realtime) {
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

void Behaviour::WakeAndEnable() {
    if (!_awoken) {
        // Set before the call, because Awake may enable the behaviour again and so re-enter this
        // method; Awake must not run twice.
        _awoken = true;
        Awake();
    }
    GameObject& owner = gameObject();
    // Also covers Awake switching the behaviour off and on: the nested call has then registered it
    // and run OnEnable, and the outer one must not repeat that.
    if (_registered) {
        return;
    }
    if (_enabled && owner.ActiveInHierarchy() && !IsDestroyRequested()) {
        owner.world().Register(*this);
        OnEnable();
    } else {
        // Awake turned it off: what it started stops with it.
        owner.world().routines().StopAll(*this);
    }
}

bool Behaviour::WillRun() const {
    // Awake runs before the behaviour joins the update list; an active and
    // enabled object's behaviour joins it right after, so what Awake starts
    // belongs to a behaviour that runs.
    return _registered || (_enabled && _awoken && !IsDestroyRequested() && gameObject().ActiveInHierarchy());
}

std::uint64_t Behaviour::StartCoroutine(Routine routine) {
    if (!WillRun()) {
        // As with a disabled behaviour, nothing runs.
#ifndef NDEBUG
        if (!_warnedInactiveStart) {
            _warnedInactiveStart = true;
            EngineLog().Warning("StartCoroutine on the inactive behaviour of '" + gameObject().Path() +
                                "' does nothing");
        }
#endif
        // An id of 0 tells the caller that no routine was started.
        return 0;
    }
    return world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(std::uint64_t id) { world().routines().Stop(id); }

void Behaviour::StopAllCoroutines() { world().routines().StopAll(*this); }

} // namespace engine
