#pragma once

#include "ads/GDPRState.h"

#include <array>
#include <string>
#include <string_view>

namespace SDKBundle {

// The consent state of the services. Consent moves one way: once accepted it is stored
// and never asked again; outside the consent regions the user is not concerned.
class GDPRManager {
public:
    // The consent regions; matching is exact and case-sensitive.
    static constexpr std::array<std::string_view, 30> gdpr_zones{
        "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
        "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};
    // The device's two-letter region, set once at launch from the device.
    static inline std::string isoRegion;

    static bool IsConsentRegion(std::string_view region);
    // The region's place in the list, or -1.
    static int IndexOf(std::string_view region);

    // Reads the stored agreement: CONSENTED when given, else by region.
    GDPRManager();

    GDPRState userState = GDPRState::UNKNOWN;
    GDPRHandler* handler = nullptr;

    // Neither consented nor outside the consent regions.
    bool ShouldAskConsent() const;
    // Stores the agreement, becomes CONSENTED and tells the handler.
    void GrantConsent();
    void SetHandler(GDPRHandler* pHandler) { handler = pHandler; }
};

} // namespace SDKBundle
