#pragma once

#include "engine/Behaviour.h"

// Marks a brick-placement burst of the effect pools (ParticleManagerScript), so that
// scene tools can tell them from the dust puffs. No behaviour of its own.
class BrickParticle : public engine::Cloneable<BrickParticle, engine::Behaviour> {};
