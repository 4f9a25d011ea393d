#pragma once

namespace SDKBundle {

// The rating-popup placeholder of the service layer.
class PopupManager {
public:
    // Does nothing: the game has its own rating prompt.
    void ShowRatePopup() {}
};

} // namespace SDKBundle
