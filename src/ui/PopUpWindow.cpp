#include "ui/PopUpWindow.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/UiTweens.h"
#include "engine/World.h"

namespace UiScripts {

void PopUpWindow::Awake() {
    if (const auto* backdrop = gameObject().GetComponent<engine::Image>()) {
        _alpha = backdrop->color.a;
    }
}

void PopUpWindow::OnEnable() {
    if (engine::Transform* window = transform().Find("Window")) {
        // The screen's window look: round corners and a light edge (the window is built
        // after its backdrop, so it is styled when it first opens).
        if (auto* image = window->gameObject().GetComponent<engine::Image>();
            image != nullptr && image->cornerRadius == 0.0f) {
            image->cornerRadius = windowCornerRadius;
            image->edgeColor = {1.0f, 1.0f, 1.0f, 0.18f};
        }
        engine::KillTweens(*window);
        window->SetLocalScale(glm::vec3(startScale));
        engine::DoScale(*window, 1.0f, growSeconds).SetEase(engine::Ease::OutBack);
    }
    if (auto* backdrop = gameObject().GetComponent<engine::Image>(); backdrop != nullptr && _alpha > 0.0f) {
        world().tweens().Kill(backdrop);
        backdrop->color.a = 0.0f;
        engine::DoFade(*backdrop, _alpha, fadeSeconds).SetEase(engine::Ease::Linear);
    }
}

} // namespace UiScripts
