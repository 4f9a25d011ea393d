#pragma once

#include "crosspromo/AdsController.h"
#include "crosspromo/CPDisplayAsset.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace SDKBundle {

// The small square creative with its title, call to action and urgency badge.
class SquareController : public AdsController {
public:
    engine::RawImage* image = nullptr;
    engine::GameObject* notif = nullptr;
    engine::Text* callToActionTxt = nullptr;
    engine::Text* videoTitle = nullptr;
    engine::Button* redirectionBtn = nullptr;
    engine::Button* imageButton = nullptr;
    // The mask variant chosen for the last asset: "A" with a title, "B" without.
    char maskVariant = 'A';

    // False, with nothing shown and no impression sent, when the media cannot be shown.
    bool Init(std::unique_ptr<CPDisplaySquare> assetInfos);
    void ChangeSquareMask(const std::string& pTitle);
    const CPDisplaySquare* Asset() const { return _asset.get(); }

private:
    std::unique_ptr<CPDisplaySquare> _asset;
};

} // namespace SDKBundle
