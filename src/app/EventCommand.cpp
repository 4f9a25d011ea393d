/*
 * Hands the store a callback that writes one event a line to `out`; a failed read puts its reason
 * on `err` and returns 1.
 */
#include "app/EventCommand.h"

#include "analytics/AnalyticsStore.h"

#include <string>

namespace app {

int EventCommand::Print(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    std::string error;
    const bool read = SDKBundle::AnalyticsStore::ReadAll(
        dataDir, [&out](const SDKBundle::StoredEvent& e) { out << e.ToJsonLine() << '\n'; }, error);
    if (!read) {
        err << "plinthor: " << error << "\n";
        return 1;
    }
    out.flush();
    return 0;
}

} // namespace app
