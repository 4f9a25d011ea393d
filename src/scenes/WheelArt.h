#pragma once

#include "rewards/WheelPrize.h"

#include <glm/glm.hpp>
#include <string>

// How a sector of the fortune wheel looks: its colour, its mark and its caption. The
// caption of the two money sectors is written by the wheel when it opens.
struct WheelSectorLook {
    glm::vec4 color;
    std::string mark;
    std::string caption;
};

WheelSectorLook WheelSectorLookOf(WheelPrize prize);
