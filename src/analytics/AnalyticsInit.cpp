/*
 * Announces at scene start that the reporter's event store is open, or logs an error and raises
 * nothing.
 */
#include "analytics/AnalyticsInit.h"

#include "analytics/AnalyticEvets.h"
#include "engine/Log.h"
#include "engine/World.h"

void AnalyticsInit::Start() {
    world().DontDestroyOnLoad(transform().Root().gameObject());
    AnalyticEvets* reporter = AnalyticEvets::Instance();
    if (reporter == nullptr || reporter->Store() == nullptr) {
        engine::EngineLog().Error("Could not resolve all analytics dependencies: the event store is not open");
        return;
    }
    // Set before the event so that a listener asking Succeeded() gets true.
    _ready = true;
    onReady.Invoke();
}
