/*
 * Puts a loaded interstitial on screen and runs its controls. Init takes over the asset, loads the
 * picture and wires the click area; SetAllButton then raises a flag that the next Update turns
 * into one timer, whose callback reveals the close button. Clicks reach the asset through a raw
 * pointer, so the displayer must hold it while the click area is live.
 */
#include "crosspromo/InterDisplayer.h"

#include "crosspromo/CPLog.h"
#include "engine/Button.h"
#include "engine/GameObject.h"

namespace SDKBundle {

bool InterDisplayer::Init(std::unique_ptr<CPDisplayInterstitial> assetsInfos, bool endCard) {
    withEndCard = endCard;
    _asset = std::move(assetsInfos);
    if (!_asset || !LoadTextureFromFile(image, _asset->Path)) {
        CPLog::LogError("The interstitial's media is not in the cache: nothing is shown");
        Close();
        return false;
    }
    if (closeBtn != nullptr) {
        closeBtn->gameObject().SetActive(false);
    }
    SetAllButton();
    if (clickArea != nullptr) {
        CPDisplayInterstitial* asset = _asset.get();
        clickArea->onClick.RemoveAllListeners();
        clickArea->onClick.AddListener([asset] { asset->TrackClick(); });
    }
    // Sent last, so an impression counts only once the picture has loaded.
    _asset->TrackImpression();
    return true;
}

void InterDisplayer::SetAllButton() {
    checkForCloseBtn = true;
    if (muteButton != nullptr) {
        muteButton->gameObject().SetActive(true);
        muteButton->onClick.RemoveAllListeners();
        muteButton->onClick.AddListener([this] { ManageSound(); });
    }
}

void InterDisplayer::Update() {
    if (checkForCloseBtn) {
        // Cleared before the timer starts, so one SetAllButton call gives one timer, not one per
        // frame.
        checkForCloseBtn = false;
        LaunchTimer();
    }
}

void InterDisplayer::LaunchTimer() {
    Invoke(
        "LaunchTimer", timeBeforeCloseBtn,
        [this] {
            CPLog::Log("Showing CloseBtn");
            if (closeBtn == nullptr) {
                return;
            }
            closeBtn->gameObject().SetActive(true);
            closeBtn->onClick.RemoveAllListeners();
            closeBtn->onClick.AddListener([this] { CloseInter(); });
        },
        true);
}

void InterDisplayer::ManageSound() {
    soundEnabled = !soundEnabled;
    CPLog::Log(std::string("Inter Sound ") + (soundEnabled ? "enabled" : "disabled"));
}

} // namespace SDKBundle
