#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.hpp"

// The analytics start-up of the first scene: survives scene changes, checks that the
// analytics service (the event store) is available and raises its ready event on the
// main thread, or logs why not.
class AnalyticsInit : public engine::Behaviour {
public:
    engine::Event<> onReady;

    void Start() override;
    bool Succeeded() const { return _ready; }

private:
    bool _ready = false;
};
