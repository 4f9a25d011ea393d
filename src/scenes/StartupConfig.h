#pragma once

#include "ads/LocalNetworkSettings.h"
#include "engine/WebRequest.h"
#include "remoteconfig/ABTesting.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace scenes {

// The configuration values of the start-up scenes, filled by the app from its settings
// file and command line. Defaults suit a fresh install: no A/B address (the failover
// table, at once), consent asked in consent regions.
struct StartupConfig {
    std::string abReleaseUrl;
    std::string abDevelopmentUrl;
    bool developmentBuild = false;
    engine::WebLimits abLimits = ABTesting::DefaultLimits();
    std::string privacyPolicyUrl;
    std::string attributionApiKey;
    bool askConsent = true;
    bool useCPKit = false;
    // The cross-promotion kit: the persistent data folder of its cache, the two server
    // addresses (settings), and the development run's server and app id (--cp-server,
    // --cp-app-id). Only a development server initialises the kit; otherwise it stays idle.
    std::filesystem::path dataDir;
    std::string cpProductionUrl;
    std::string cpPreproductionUrl;
    std::string cpServerUrl;
    int cpAppId = -1;
    // The resident size above which the game acts as on a low-memory warning; 0: unwatched.
    std::size_t lowMemoryResidentBytes = 0;
    // Raise one low-memory warning once the game's building stands (--simulate-low-memory).
    bool simulateLowMemory = false;
    // The loading screen's two waits, in game seconds.
    float loaderWaitBeforeLoad = 2.0f;
    float loaderWaitBeforeActivation = 2.0f;
    // The local ad network: fill, latency, failures and video lengths.
    SDKBundle::LocalNetworkSettings ads;
};

} // namespace scenes
