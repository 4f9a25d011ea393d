#pragma once

#include "economy/EventManagerScript.h"

// The game events are static: tests that listen to them clear them afterwards,
// so that no listener outlives its test.
inline void ClearHudEvents() {
    Managers::EventManagerScript::OnMoneyUpdated.Clear();
    Managers::EventManagerScript::OnLevelUpdate.Clear();
    Managers::EventManagerScript::OnLevelUpClick.Clear();
    Managers::EventManagerScript::OnWorkerUpdate.Clear();
}
