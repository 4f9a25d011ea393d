#pragma once

#include <string>

namespace Managers {

// How one landmark appears in the lists: its name, its picture and its description.
struct ItemData {
    std::string myName;
    std::string coloredImage; // image asset key
    std::string info;
};

} // namespace Managers
