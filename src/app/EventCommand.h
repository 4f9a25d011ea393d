#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// `plinthor --events`: the analytics events stored in the data folder, one JSON object a
// line, oldest first. Reads while the game runs too (the store is never locked for reading).
class EventCommand {
public:
    // 0 when the store was read (also when it holds no event), 1 when there is none.
    static int Print(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);
};

} // namespace app
