#pragma once

#include "analytics/EventParam.h"

#include <string>

namespace SDKBundle {

// An event a wrapper holds until its service is ready.
struct BufferedEvent {
    std::string name;
    OptionalParam param;
};

} // namespace SDKBundle
