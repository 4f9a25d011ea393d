/*
 * Connects the consent popup's controls to its rules. Each switch change runs ValueChangeCheck,
 * which redraws both fills and then updates the warning and the validate button from CheckSliders.
 * A valid click removes the popup and runs the shared callback, while the quit button asks the
 * world to close without running it. Controls left null are skipped, except that a missing switch
 * counts as off.
 */
#include "ads/GDPRController.h"

#include "analytics/SDKBundleLogs.h"
#include "ads/SDKBundleManager.h"
#include "engine/BrowserOpener.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace SDKBundle {

void GDPRController::Start() {
    if (privatePolicyLink != nullptr) {
        privatePolicyLink->onClick.AddListener([this] { OpenPrivacyLink(); });
    }
    if (validateBtn != nullptr) {
        validateBtn->onClick.AddListener([this] { ValidateClick(); });
    }
    if (quitBtn != nullptr) {
        quitBtn->onClick.AddListener([this] { QuitClick(); });
    }
    for (engine::Slider* s : {confirmSlider, consentSlider}) {
        if (s != nullptr) {
            s->onValueChanged.AddListener([this](float) { ValueChangeCheck(); });
        }
    }
    if (popupTransform != nullptr) {
        SetPopupScaling();
    }
    // Brings the fills, warning and button in line with the switches' starting values, before any
    // change event arrives.
    ValueChangeCheck();
}

void GDPRController::SliderClick(engine::Slider& target) {
    // Jumps to one of the two ends: 1 becomes 0, and anything below 1, such as 0.4, becomes 1.
    target.SetValue(target.Value() >= 1.0f ? 0.0f : 1.0f);
}

void GDPRController::ValueChangeCheck() {
    ChangeSliderBg(confirmSliderFill, confirmSlider != nullptr && confirmSlider->Value() >= 1.0f);
    ChangeSliderBg(consentSliderFill, consentSlider != nullptr && consentSlider->Value() >= 1.0f);
    EnableValidateBtn(CheckSliders());
}

bool GDPRController::CheckSliders() const {
    return confirmSlider != nullptr && consentSlider != nullptr && confirmSlider->Value() >= 1.0f &&
           consentSlider->Value() >= 1.0f;
}

void GDPRController::ChangeSliderBg(engine::Image* sliderBg, bool active) {
    if (sliderBg != nullptr) {
        sliderBg->SetFillAmount(active ? 1.0f : 0.0f);
    }
}

void GDPRController::EnableValidateBtn(bool enable) {
    if (warningText != nullptr) {
        // The warning is hidden through its alpha; the object itself stays active.
        warningText->color.a = enable ? 0.0f : 1.0f;
    }
    ChangeButtonAsset(enable ? "GDPR/btn_gdpr_ok" : "GDPR/btn_gdpr_ok_grey");
    if (validateBtn != nullptr) {
        validateBtn->interactable = enable;
    }
}

void GDPRController::ChangeButtonAsset(const std::string& path) {
    if (validateBtn == nullptr || !hasSprite || !hasSprite(path)) {
        return; // a missing sprite leaves the image as it was
    }
    if (auto* image = validateBtn->gameObject().GetComponent<engine::Image>()) {
        image->sprite = path;
    }
}

void GDPRController::ValidateClick() {
    if (!CheckSliders()) {
        return; // the button is not usable then; a scripted click changes nothing either
    }
    // The copy stays valid while it runs, even if the static callback is replaced in the meantime.
    std::function<void()> run = callback;
    // Removes the whole hierarchy from the root down, not just this object.
    world().Destroy(transform().Root().gameObject());
    if (run) {
        run();
    }
}

void GDPRController::OpenPrivacyLink() {
    engine::BrowserOpener* browser = SDKBundleManager::browser;
    if (browser == nullptr || privacyPolicyAddress.empty()) {
        SDKBundleLogs::LogWarning("No privacy policy address or browser");
        return;
    }
    if (!browser->Open(privacyPolicyAddress)) {
        SDKBundleLogs::LogWarning("The privacy policy could not be opened: " + privacyPolicyAddress);
    }
}

void GDPRController::QuitClick() {
    SDKBundleLogs::Log("GDPR popup declined, the game closes");
    world().RequestQuit();
}

void GDPRController::SetPopupScaling() {
    // Needs popupTransform to be set, which Start checks before calling. A 1280 by 720 screen is
    // scaled to 0.95 because 720 is below 801; 1080 by 1920 keeps its size.
    const glm::ivec2 screen = engine::Camera::ScreenSize(world());
    if (NeedsScaleDown(screen.x, screen.y)) {
        SDKBundleLogs::Log("need to scale down");
        popupTransform->transform().SetLocalScale(glm::vec3(0.95f));
    }
}

} // namespace SDKBundle
