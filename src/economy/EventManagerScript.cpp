/*
 * Defines the four shared events; each starts with no listeners.
 */
#include "economy/EventManagerScript.h"

namespace Managers {

GameEvent EventManagerScript::OnMoneyUpdated;
GameEvent EventManagerScript::OnLevelUpdate;
GameEvent EventManagerScript::OnLevelUpClick;
GameEvent EventManagerScript::OnWorkerUpdate;

} // namespace Managers
