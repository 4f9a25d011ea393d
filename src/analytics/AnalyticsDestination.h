#pragma once

#include <optional>
#include <string_view>

namespace SDKBundle {

// The outside services an event can go to; each keeps its own rows in the event store.
enum class AnalyticsDestination {
    Social,                // the social-network SDK's app-event log (SocialEventsManager)
    Analytics,             // the analytics service, called directly by the reporter
    InstallAttribution,    // InstallAttributionManager
    ConversionAttribution, // ConversionAttributionManager
};

// The name stored in the table and sent to the collector: "social", "analytics",
// "install_attribution", "conversion_attribution".
std::string_view DestinationName(AnalyticsDestination destination);
std::optional<AnalyticsDestination> DestinationNamed(std::string_view name);

} // namespace SDKBundle
