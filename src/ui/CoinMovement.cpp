/*
 * Launches a group of coins at a counter and, if asked, hides the group after the last landing.
 * Awake gives the coins their speed, pop seed and a pointer back to the group; OnEnable aims and
 * activates them, after which they move by themselves and report through CoinLanded. A new flight
 * is started by switching the object off and on, so OnEnable is where both aim and launch happen.
 */
#include "ui/CoinMovement.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"
#include "ui/CoinsMove.h"

namespace UiScripts {

void CoinMovement::Awake() {
    _home = transform().LocalPosition();
    _homeKept = true;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        if (coins[i] == nullptr) {
            continue;
        }
        // With the default speeds the coins get 500, 550, 600 and so on; a null entry still uses
        // up its step.
        coins[i]->ChangeSpeed(startSpeed + static_cast<float>(i) * addSpeed);
        coins[i]->isGem = isGem;
        coins[i]->SeedPops(static_cast<std::uint32_t>(i + 1));
        coins[i]->group = this;
    }
}

void CoinMovement::OnEnable() {
    AimAtCounter();
    for (CoinsMove* coin : coins) {
        if (coin != nullptr) {
            coin->gameObject().SetActive(true);
        }
    }
}

bool CoinMovement::ToLocal(const glm::vec2& screen, glm::vec3& local) const {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const auto on = engine::UiLayout::ScreenRect(gameObject());
    // Written as a negated comparison so that a NaN width is refused along with zero, before it is
    // used as a divisor.
    if (rect == nullptr || !on || !(rect->sizeDelta.x > 0.0f)) {
        return false;
    }
    // Screen pixels per reference pixel here: the canvas's scale and the HUD's UI size.
    const float scale = on->Size().x / rect->sizeDelta.x;
    if (!(scale > 0.0f)) {
        return false;
    }
    // At scale 2, a point 200 pixels right of the centre becomes a local x of 100.
    local = glm::vec3((screen - on->Center()) / scale, 0.0f);
    return true;
}

void CoinMovement::CoinLanded() {
    if (!closeWhenLanded) {
        return;
    }
    for (const CoinsMove* coin : coins) {
        if (coin != nullptr && coin->gameObject().ActiveSelf()) {
            return;
        }
    }
    // The landing coin is already off when it reports, so the last one finds no active coin and
    // gets here.
    gameObject().SetActive(false);
}

void CoinMovement::AimAtCounter() {
    if (counter == nullptr) {
        return;
    }
    const auto target = engine::UiLayout::ScreenRect(*counter);
    glm::vec3 local;
    if (!target || !ToLocal(target->Center(), local)) {
        return;
    }
    for (CoinsMove* coin : coins) {
        if (coin != nullptr) {
            coin->destination = local;
        }
    }
}

void CoinMovement::Relaunch() {
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void CoinMovement::FlyFrom(const glm::vec2& screen) {
    if (!_homeKept) {
        _home = transform().LocalPosition();
        _homeKept = true;
    }
    // Measured from the authored place, so that offsets do not pile up flight after flight;
    // the group is laid out only while shown.
    transform().SetLocalPosition(_home);
    if (!gameObject().ActiveSelf()) {
        gameObject().SetActive(true);
    }
    if (glm::vec3 offset; ToLocal(screen, offset)) {
        transform().SetLocalPosition(_home + offset);
    }
    // Moving the group changed where the counter lies in local terms, so OnEnable has to aim
    // again.
    Relaunch();
}

void CoinMovement::FlyFromHome() {
    if (_homeKept) {
        transform().SetLocalPosition(_home);
    }
    Relaunch();
}

} // namespace UiScripts
