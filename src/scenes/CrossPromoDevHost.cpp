/*
 * Answers the cross-promotion kit's callbacks and decides when its creatives may be requested. The
 * ready callbacks merely raise flags; Update turns each flag into a single request once the game
 * scene is active. A square or native creative that arrives gets a newly built card, and failures
 * are logged without a retry.
 */
#include "scenes/CrossPromoDevHost.h"

#include "crosspromo/CPLog.h"
#include "crosspromo/CrossPromotionKit.h"
#include "crosspromo/NativeController.h"
#include "crosspromo/SquareController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/CrossPromoScreens.h"

#include <memory>

using SDKBundle::CPAdFormat;
using SDKBundle::CPLog;
namespace placements = SDKBundle::CPStandardPlacements;

void CrossPromoDevHost::Update() {
    const engine::Scene* scene = world().scenes().ActiveScene();
    // A creative may be ready before the game scene is up; its flag stays raised, so the request
    // is made in a later frame rather than lost.
    if (kit == nullptr || scene == nullptr || scene->Name() != gameScene) {
        return;
    }
    if (_squareReady && !_squareAsked) {
        // Marked before the call, so a callback that runs inside it cannot cause a second request.
        // The mark is not cleared, even after a failure or a scene reload.
        _squareAsked = true;
        kit->AskCreative(placements::Homescreen, CPAdFormat::square);
    }
    if (_nativeReady && !_nativeAsked) {
        _nativeAsked = true;
        kit->AskCreative(placements::Homescreen, CPAdFormat::native);
    }
    if (_interReady && !_interAsked) {
        _interAsked = true;
        kit->AskCreative(placements::AppStart, CPAdFormat::interstitial);
    }
}

void CrossPromoDevHost::CPKitInitialized() {
    CPLog::Log("Development host: campaign loaded");
}

void CrossPromoDevHost::CPKitFailedInitialized() {
    CPLog::LogError("Development host: the campaign did not load; the kit stays idle");
}

void CrossPromoDevHost::SquareVideoReceived(SDKBundle::CPDisplaySquare& squareInfos) {
    // The callback lends its data by reference, so the card is given a copy of its own to keep.
    crosspromo_screens::BuildSquare(world()).Init(std::make_unique<SDKBundle::CPDisplaySquare>(squareInfos));
}

void CrossPromoDevHost::NativeAdReceived(SDKBundle::CPDisplayNative& nativeInfos) {
    crosspromo_screens::BuildNative(world()).Init(std::make_unique<SDKBundle::CPDisplayNative>(nativeInfos));
}

void CrossPromoDevHost::InterstitialFailed(const std::string& placement) {
    CPLog::LogWarning("Development host: no interstitial for " + placement);
}

void CrossPromoDevHost::SquareVideoFailed(const std::string& placement) {
    CPLog::LogWarning("Development host: no square creative for " + placement);
}

void CrossPromoDevHost::NativeAdFailed(const std::string& placement) {
    CPLog::LogWarning("Development host: no native creative for " + placement);
}

void CrossPromoDevHost::MediaFailed(const std::string& url, const std::string& reason) {
    CPLog::LogError("Development host: media " + url + " not downloaded: " + reason);
}
