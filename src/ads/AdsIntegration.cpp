/*
 * Keeps one live instance through the shared singleton helpers and, on each interstitial request,
 * bumps a counter and writes a log line.
 */
#include "ads/AdsIntegration.h"

#include "engine/Log.h"
#include "engine/PersistentSingleton.h"

AdsIntegration* AdsIntegration::Instance = nullptr;

AdsIntegration::~AdsIntegration() {
    engine::ReleaseInstance(*this, Instance);
}

void AdsIntegration::Awake() {
    engine::ClaimPersistentInstance(*this, Instance);
}

void AdsIntegration::showInterstitial() {
    ++_interstitialRequests;
    engine::EngineLog().Info("Interstitial requested; no ad network is connected yet");
}
