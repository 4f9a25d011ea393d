#pragma once

#include "economy/EventManagerScript.h"

// The events the HUD raises for the tutorial are static: tests that listen to
// them clear them afterwards, so that no listener outlives its test.
inline void ClearHudEvents() {
    Managers::EventManagerScript::OnLevelUpdate.Clear();
    Managers::EventManagerScript::OnLevelUpClick.Clear();
    Managers::EventManagerScript::OnWorkerUpdate.Clear();
}
