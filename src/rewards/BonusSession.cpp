/*
 * Looks the session up in the world and adds one only when none is found, so that callers passing
 * the same world share its flags and counts.
 */
#include "rewards/BonusSession.h"

#include "engine/World.h"

namespace Other {

BonusSession& BonusSession::Of(engine::World& world) {
    if (auto* session = world.GetSystem<BonusSession>()) {
        return *session;
    }
    return world.AddSystem<BonusSession>();
}

} // namespace Other
