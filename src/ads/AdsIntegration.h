#pragma once

#include "engine/Behaviour.h"

// The game's single entry to advertising; one object that survives scene
// changes (a second copy destroys itself). The HUD asks it for an interstitial
// after a plain level-up collection when the settings say so. The pacing rules
// and the ad network behind it are not built yet, so for now a request is
// counted, logged and goes no further: the game shows no interstitial.
class AdsIntegration : public engine::Cloneable<AdsIntegration, engine::Behaviour> {
public:
    // The live one, or nullptr; cleared when it is destroyed.
    static AdsIntegration* Instance;

    ~AdsIntegration() override;

    void Awake() override;

    // Asks for an interstitial; the pacing decides whether one is shown.
    void showInterstitial();

    // Requests made since creation, for the debug console and tests.
    int InterstitialRequests() const { return _interstitialRequests; }

private:
    int _interstitialRequests = 0;
};
