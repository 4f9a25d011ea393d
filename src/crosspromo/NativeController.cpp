/*
 * Fills a native creative's picture, name and buttons from an asset, or hides the object when the
 * picture cannot be loaded.
 */
#include "crosspromo/NativeController.h"

#include "engine/Button.h"
#include "engine/GameObject.h"

namespace SDKBundle {

bool NativeController::Init(std::unique_ptr<CPDisplayNative> assetInfos) {
    if (!assetInfos || !LoadTextureFromFile(nativeImg, assetInfos->Path)) {
        gameObject().SetActive(false);
        return false;
    }
    // Ownership moves only after the load succeeds, so a failed Init keeps the earlier asset, to
    // which the button's listener may still point.
    _asset = std::move(assetInfos);
    gameObject().SetActive(true);
    ChangeText(title, _asset->AppName);
    CPDisplayNative* asset = _asset.get();
    if (providedBtn != nullptr) {
        providedBtn->onClick.RemoveAllListeners();
        providedBtn->onClick.AddListener([asset] { asset->TrackClick(); });
    }
    if (closeBtn != nullptr) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Close(); });
    }
    _asset->TrackImpression();
    return true;
}

} // namespace SDKBundle
