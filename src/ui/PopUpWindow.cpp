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
