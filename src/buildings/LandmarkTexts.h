#pragma once

#include "buildings/ItemData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace BuildingScripts {

// The title and description of every landmark, read from the head of its building
// asset ("title" and "description" before "children"), so that the world map knows a
// landmark as soon as its asset is installed. Only the head of each file is parsed.
class LandmarkTexts {
public:
    // The texts of one asset; nullopt when the file cannot be read or has no title.
    static std::optional<Managers::ItemData> Read(const std::filesystem::path& file);
    // One entry per building number found as Building-<n>.json in `folder`, indexed by
    // number; numbers without a readable asset have an empty name.
    static std::vector<Managers::ItemData> ReadFolder(const std::filesystem::path& folder);
};

} // namespace BuildingScripts
