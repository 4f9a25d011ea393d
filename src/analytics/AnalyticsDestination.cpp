/*
 * Converts destinations to their stored names and back through one table.
 */
#include "analytics/AnalyticsDestination.h"

#include <array>

namespace SDKBundle {

namespace {
// Indexed by enum value, so the order must follow the enum: InstallAttribution is 2 and finds
// "install_attribution". A new destination needs its name at the same position.
constexpr std::array<std::string_view, 4> kNames{"social", "analytics", "install_attribution",
                                                 "conversion_attribution"};
}

std::string_view DestinationName(AnalyticsDestination destination) {
    return kNames[static_cast<std::size_t>(destination)];
}

std::optional<AnalyticsDestination> DestinationNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<AnalyticsDestination>(i);
        }
    }
    return std::nullopt;
}

} // namespace SDKBundle
