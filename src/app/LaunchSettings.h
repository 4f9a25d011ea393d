#pragma once

#include "scenes/StartupConfig.h"

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The game's settings file: the configuration values of the service layer (A/B file
// addresses, privacy-policy address, attribution key, consent, the memory watch). A JSON
// object; every member is optional:
//   "ab_release_url", "ab_development_url"  text, full http(s) addresses
//   "development_build"                      true: use the development address
//   "ab_deadline_ms"                         whole download deadline (100..60000)
//   "privacy_policy_url", "attribution_api_key"  text
//   "store_page_url"                         the game's store page (http, https or market:)
//   "cp_production_url", "cp_preproduction_url"  cross-promotion servers (the kit stays idle)
//   "ask_consent"                            false: services start without the popup's answer
//   "low_memory_mb"                          resident size that counts as low memory (0: off)
//   "ads"                                    the local ad network (see LocalNetworkSettings)
class LaunchSettings {
public:
    // The settings, or nothing with the reason in `error` (an unreadable file, a member of
    // the wrong kind or an unknown member: a typo must not pass silently).
    static std::optional<scenes::StartupConfig> Read(const std::filesystem::path& file, std::string& error);
    // The file a data folder keeps its settings in.
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir);
};

} // namespace app
