#pragma once

#include "engine/Behaviour.h"

// The camera turntable around the landmark. Its orbit and drag come with the
// cameras; the game manager enables it when a building is complete, and until the
// cameras land enabling it moves nothing.
class RotateAround : public engine::Behaviour {};
