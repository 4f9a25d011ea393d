#pragma once

#include "engine/Component.h"

namespace engine {

// Clips what its object's children draw to the object's rectangle, and lets the
// pointer reach them only inside it (a scrolling list's viewport).
class RectMask : public Cloneable<RectMask, Component> {};

} // namespace engine
