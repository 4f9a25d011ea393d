/*
 * Fills the square creative from an asset and hides its object when the picture cannot be loaded.
 * After a successful load Init keeps the asset, sets texts and listeners, places the picture and
 * reports the impression.
 */
#include "crosspromo/SquareController.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"

namespace SDKBundle {

bool SquareController::Init(std::unique_ptr<CPDisplaySquare> assetInfos) {
    if (!assetInfos || !LoadTextureFromFile(image, assetInfos->Path)) {
        gameObject().SetActive(false);
        return false;
    }
    _asset = std::move(assetInfos);
    gameObject().SetActive(true);
    ChangeText(title, _asset->VideoTitle);
    ChangeText(callToActionTxt, _asset->CallToAction);
    ChangeText(videoTitle, _asset->AppName);
    CPDisplaySquare* asset = _asset.get();
    for (engine::Button* b : {imageButton, redirectionBtn}) {
        if (b != nullptr) {
            // Old listeners hold a pointer to the asset that was just replaced, so they must go
            // before a click can arrive.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([asset] { asset->TrackClick(); });
        }
    }
    if (closeBtn != nullptr) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Close(); });
    }
    if (notif != nullptr) {
        notif->SetActive(_asset->UrgentStamp);
    }
    ChangeSquareMask(_asset->VideoTitle);
    _asset->TrackImpression();
    return true;
}

void SquareController::ChangeSquareMask(const std::string& pTitle) {
    // An empty title gives 'B' and moves the picture to (0, 30); a title such as "Play" gives 'A'
    // and puts it back at (0, 0).
    maskVariant = pTitle.empty() ? 'B' : 'A';
    if (image != nullptr) {
        if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(maskVariant == 'B' ? glm::vec2(0.0f, 30.0f) : glm::vec2(0.0f));
        }
    }
}

} // namespace SDKBundle
