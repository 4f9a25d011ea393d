#pragma once

#include "workers/CrewParts.h"

// Landmark assets carry the crew's components. The game's scenes hand their readers to
// the building loader; a test program that loads landmarks without the scenes includes
// this, which does it before the first test.
inline const bool crewPartsInUse = (Helpers::CrewParts::Use(), true);
