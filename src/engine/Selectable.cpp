#include "engine/Selectable.h"

#include "engine/PointerDispatcher.h"

namespace engine {

void Selectable::OnEnable() { PointerDispatcher::Of(world()); }

} // namespace engine
