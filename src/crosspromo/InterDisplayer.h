#pragma once

#include "crosspromo/AdsController.h"
#include "crosspromo/CPDisplayAsset.h"

#include <memory>

namespace SDKBundle {

// The full-screen interstitial: the creative's picture over the whole screen; a click on
// it opens the promoted app, and the close button appears `timeBeforeCloseBtn` seconds
// after the picture is up.
class InterDisplayer : public AdsController {
public:
    engine::RawImage* image = nullptr;
    engine::Button* clickArea = nullptr;
    engine::Button* muteButton = nullptr;
    bool withEndCard = false;
    float timeBeforeCloseBtn = 5.0f;
    bool checkForCloseBtn = false;
    bool soundEnabled = true;

    // False, with the display removed and no impression sent, when the media cannot be shown.
    bool Init(std::unique_ptr<CPDisplayInterstitial> assetsInfos, bool endCard);
    void SetAllButton();
    void ManageSound();
    void CloseInter() { Close(); }
    const CPDisplayInterstitial* Asset() const { return _asset.get(); }

    void Update() override;

private:
    void LaunchTimer();
    std::unique_ptr<CPDisplayInterstitial> _asset;
};

} // namespace SDKBundle
