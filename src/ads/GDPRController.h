#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

namespace SDKBundle {

// The consent popup: two switches the player turns on (confirmation of age and
// consent to data processing), a warning while they are not both on, a validate
// button usable only then, the privacy policy and a way to leave the game instead.
class GDPRController : public engine::Behaviour {
public:
    // Run on validation (set by the bundle root).
    static inline std::function<void()> callback;
    // The privacy-policy address, a setting; opened through the browser allow-list.
    static inline std::string privacyPolicyAddress;

    engine::Slider* confirmSlider = nullptr;
    engine::Slider* consentSlider = nullptr;
    engine::Image* confirmSliderFill = nullptr;
    engine::Image* consentSliderFill = nullptr;
    engine::Text* warningText = nullptr;
    engine::Button* privatePolicyLink = nullptr;
    engine::Button* validateBtn = nullptr;
    // Leaves the game cleanly for a player who does not want to consent.
    engine::Button* quitBtn = nullptr;
    engine::RectTransform* popupTransform = nullptr;
    // Whether a sprite of that resource name exists (nothing changes when it does not).
    std::function<bool(const std::string&)> hasSprite;

    void Start() override;

    void SliderClick(engine::Slider& target);
    void ValueChangeCheck();
    // Both switches are on.
    bool CheckSliders() const;
    void EnableValidateBtn(bool enable);
    void ChangeButtonAsset(const std::string& path);
    void ChangeSliderBg(engine::Image* sliderBg, bool active);
    void ValidateClick();
    void OpenPrivacyLink();
    void QuitClick();
    // Scales the panel down on small screens.
    void SetPopupScaling();
    void SetClickCallback(std::function<void()> behaviour) { callback = std::move(behaviour); }

    // The rule of the popup's scaling, for a screen of that size.
    static bool NeedsScaleDown(int width, int height) { return height < 801 || width == 480; }
};

} // namespace SDKBundle
