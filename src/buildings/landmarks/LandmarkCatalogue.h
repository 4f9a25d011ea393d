#pragma once

#include "buildings/landmarks/LandmarkLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace BuildingScripts {

// Every member of the landmark family, read once from the floor tables compiled into
// the game (LandmarkTables.json, which the landmark builder reads as well, so the
// assets and the scripts share one description).
class LandmarkCatalogue {
public:
    static const LandmarkCatalogue& Get();

    const std::vector<LandmarkLayout>& All() const { return _layouts; }
    // The member whose bricks, objects or path script has this type name; nullptr if none.
    const LandmarkLayout* ByScript(std::string_view typeName) const;
    // The four-floor generic house, the base of every script.
    const LandmarkLayout& Generic() const;
    // Empty when the tables were read whole; else the first problem.
    const std::string& Error() const { return _error; }

    // Reads tables in the format of LandmarkTables.json (exposed for tests of bad tables).
    static LandmarkCatalogue Parse(std::string_view text);

private:
    std::vector<LandmarkLayout> _layouts;
    std::string _error;
};

} // namespace BuildingScripts
