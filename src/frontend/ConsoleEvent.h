#pragma once

#include <string>

namespace frontend {

// One analytics event as the console's Events tab lists it.
struct ConsoleEvent {
    std::string destination;
    std::string name;
    std::string parameter; // "name=value", or empty
};

} // namespace frontend
