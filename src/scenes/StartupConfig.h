#pragma once

#include "ads/LocalNetworkSettings.h"
#include "engine/WebRequest.h"
#include "remoteconfig/ABTesting.h"

#include <cstddef>
#include <cstdint>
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
    // The game's store page, which the rating prompt opens; empty: the built-in one.
    std::string storePageUrl;
    std::string attributionApiKey;
    bool askConsent = true;
    bool useCPKit = false;
    // The cross-promotion kit: the persistent data folder of its cache, the two server
    // addresses (settings), and the development run's server and app id (--cp-server,
    // --cp-app-id). Only a development server initialises the kit; otherwise it stays idle.
    // The data folder also holds the analytics event store.
    std::filesystem::path dataDir;
    std::string cpProductionUrl;
    std::string cpPreproductionUrl;
    std::string cpServerUrl;
    int cpAppId = -1;
    // The resident size above which the game acts as on a low-memory warning; 0: unwatched.
    std::size_t lowMemoryResidentBytes = 0;
    // Raise one low-memory warning once the game's building stands (--simulate-low-memory).
    bool simulateLowMemory = false;
    // The event store's size cap (the store lives in dataDir; none without one).
    std::uint64_t analyticsCapBytes = 50ull * 1024 * 1024;
    // Where stored events are uploaded after consent (empty: nowhere) and the collector's
    // project key, which it needs to accept a batch.
    std::string analyticsUrl;
    std::string analyticsProjectKey;
    // The second attribution service's developer key and app identifiers; the ad pacing
    // starts the service with them.
    std::string conversionDevKey;
    std::string conversionAndroidAppId;
    std::string conversionIosAppId;
    // The loading screen's two waits, in game seconds.
    float loaderWaitBeforeLoad = 2.0f;
    float loaderWaitBeforeActivation = 2.0f;
    // The local ad network: fill, latency, failures and video lengths.
    SDKBundle::LocalNetworkSettings ads;
};

} // namespace scenes
