/*
 * Shows a badge with the boost factor and time left while the game manager reports a running
 * boost. Update compares that state with _shown, so Show and Hide each run once per change, while
 * the texts are rewritten every frame of the boost.
 */
#include "ui/BoosterTimeBadge.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "gameplay/GameManager.h"

#include <charconv>
#include <cmath>

namespace UiScripts {

namespace {
constexpr float kSlide = 0.25f;
}

std::string BoosterTimeBadge::FactorText(float factor) {
    if (std::floor(factor) == factor) {
        return "x" + std::to_string(static_cast<long long>(factor));
    }
    // Fractions keep one decimal, so 2.5 becomes "x2.5". to_chars writes no terminating zero,
    // hence the string is built from the end pointer.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::fixed, 1);
    return "x" + (ec == std::errc() ? std::string(buffer, end) : std::string("?"));
}

void BoosterTimeBadge::Update() {
    const Managers::GameManager* gm = Managers::GameManager::Instance;
    const bool running = gm != nullptr && gm->IsBoostEnable;
    if (running && !_shown) {
        Show();
    } else if (!running && _shown) {
        Hide();
    }
    if (!running) {
        return;
    }
    if (timerText != nullptr) {
        timerText->text = gm->GetBoosterTimer();
    }
    if (factorText != nullptr) {
        factorText->text = FactorText(gm->boostFactor);
    }
}

void BoosterTimeBadge::Show() {
    _shown = true;
    if (badge == nullptr) {
        return;
    }
    badge->SetActive(true);
    engine::Transform& t = badge->transform();
    // A slide-out still under way would switch the badge off when it completes, just after it was
    // shown again.
    engine::KillTweens(t);
    glm::vec3 p = t.LocalPosition();
    // Each showing starts from the outer position, wherever an interrupted slide left the badge.
    p.x = outX;
    t.SetLocalPosition(p);
    engine::DoLocalMoveAxis(t, 0, inX, kSlide).SetEase(engine::Ease::OutBounce);
}

void BoosterTimeBadge::Hide() {
    _shown = false;
    if (timerText != nullptr) {
        timerText->text.clear(); // no countdown is left to show, here or where it is mirrored
    }
    if (badge == nullptr) {
        return;
    }
    engine::Transform& t = badge->transform();
    engine::KillTweens(t);
    engine::GameObject* o = badge;
    // Stays active until the slide is over, or it would vanish at once.
    engine::DoLocalMoveAxis(t, 0, outX, kSlide).SetEase(engine::Ease::OutBounce).OnComplete([o] {
        o->SetActive(false);
    });
}

} // namespace UiScripts
