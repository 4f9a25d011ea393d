#pragma once

#include "crosspromo/IPublicCallbacks.h"
#include "engine/Behaviour.h"

#include <string>

namespace SDKBundle {
class CrossPromotionKit;
}

// The host of the cross-promotion kit for the development run (plinthor --cp-server): once
// the game screen is up it asks for each creative that is ready: the interstitial at
// "app_start", the square and native cards at "homescreen". The game itself never asks.
class CrossPromoDevHost : public engine::Behaviour, public SDKBundle::IPublicCallbacks {
public:
    SDKBundle::CrossPromotionKit* kit = nullptr;
    std::string gameScene; // creatives wait for this scene

    void Update() override;

    void CPKitInitialized() override;
    void CPKitFailedInitialized() override;
    void InterstitialReady() override { _interReady = true; }
    void SquareVideoReady() override { _squareReady = true; }
    void NativeAdReady() override { _nativeReady = true; }
    void SquareVideoReceived(SDKBundle::CPDisplaySquare& squareInfos) override;
    void NativeAdReceived(SDKBundle::CPDisplayNative& nativeInfos) override;
    void InterstitialFailed(const std::string& placement) override;
    void SquareVideoFailed(const std::string& placement) override;
    void NativeAdFailed(const std::string& placement) override;
    void MediaFailed(const std::string& url, const std::string& reason) override;

private:
    bool _interReady = false, _squareReady = false, _nativeReady = false;
    bool _interAsked = false, _squareAsked = false, _nativeAsked = false;
};
