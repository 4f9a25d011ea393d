#pragma once

#include "crosspromo/AdsController.h"
#include "crosspromo/CPDisplayAsset.h"

#include <memory>

namespace SDKBundle {

// A still picture with the promoted app's name.
class NativeController : public AdsController {
public:
    engine::RawImage* nativeImg = nullptr;
    engine::Button* providedBtn = nullptr;

    // False, with nothing shown and no impression sent, when the media cannot be shown.
    bool Init(std::unique_ptr<CPDisplayNative> assetInfos);
    const CPDisplayNative* Asset() const { return _asset.get(); }

private:
    std::unique_ptr<CPDisplayNative> _asset;
};

} // namespace SDKBundle
