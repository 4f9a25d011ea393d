// Flying coins and gems: from where they were earned to their counter.
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"
#include "engine/World.h"
#include "ui/CoinMovement.h"
#include "ui/GamePlayGui.h"

#include <algorithm>
#include <optional>

namespace UiScripts {

namespace {
// Placed items a little off the screen's edge still show their text and coin.
constexpr float kItemMarginPixels = 24.0f;
// These names are the keys for both Invoke and CancelInvoke. Coins and gems need different ones,
// or a new coin flight would cancel the pending hide of the gems.
constexpr const char* kHideCoins = "HideMoveAbleCoins";
constexpr const char* kHideGems = "HideMoveAbleGems";
} // namespace

std::optional<glm::vec2> GamePlayGui::ScreenPointOf(const engine::GameObject& control) const {
    // A control without a screen rectangle gives no point, and FlyMoveAble then plays the group
    // from its own place.
    const auto rect = engine::UiLayout::ScreenRect(control);
    return rect ? std::optional<glm::vec2>(rect->Center()) : std::nullopt;
}

std::optional<glm::vec2> GamePlayGui::ScreenPointOf(const glm::vec3& worldPoint) const {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 p = camera->WorldToScreenPoint(worldPoint);
    // Written as a negation so that a NaN depth is rejected along with zero and negative ones.
    if (!(p.z > 0.0f)) {
        return std::nullopt; // behind the camera: no side of the screen is nearer than another
    }
    const glm::vec2 size(engine::Camera::ScreenSize(world()));
    // On a 1080 x 1920 screen a point at (1300, -50) becomes (1080, 0).
    return glm::clamp(glm::vec2(p), glm::vec2(0.0f), size);
}

void GamePlayGui::FlyMoveAble(engine::GameObject* icon, const char* hideName, const std::optional<glm::vec2>& screen) {
    auto* group = icon != nullptr ? icon->GetComponent<CoinMovement>() : nullptr;
    if (group == nullptr || !screen) {
        ShowMoveAble(icon, hideName); // from the group's own place
        return;
    }
    // Drops the hide left by an earlier flight. Without this, a flight started 1.5 s after the
    // last one would vanish after 0.5 s.
    CancelInvoke(hideName);
    group->FlyFrom(*screen);
    Invoke(hideName, 2.0f, [icon] { icon->SetActive(false); });
}

void GamePlayGui::ShowCoinParticle(const engine::GameObject& from) {
    ShowMoveAbleCoins(from);
    Burst();
}

void GamePlayGui::ShowMoveAbleCoins(const engine::GameObject& from) {
    FlyMoveAble(moveAbleCoins, kHideCoins, ScreenPointOf(from));
}

void GamePlayGui::ShowMoveAbleCoins(const glm::vec3& worldPoint) {
    FlyMoveAble(moveAbleCoins, kHideCoins, ScreenPointOf(worldPoint));
}

void GamePlayGui::ShowMoveAbleGems(const engine::GameObject& from) {
    FlyMoveAble(moveAbleGems, kHideGems, ScreenPointOf(from));
}

void GamePlayGui::ShowMoveAbleGems(const glm::vec3& worldPoint) {
    FlyMoveAble(moveAbleGems, kHideGems, ScreenPointOf(worldPoint));
}

void GamePlayGui::ShowItemEarning(const glm::vec3& position) {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (camera != nullptr && !camera->InView(position, kItemMarginPixels)) {
        return; // nobody would see it: it costs nothing
    }
    // The text is shown for each item in view; the gap below limits only the coins. With no camera
    // the text still rises but no coin flies.
    ShowTextPopUp(position);
    const double now = world().time().time;
    // After a coin at 10.00 s, an item paying at 10.08 s gets only its text and one at 10.20 s
    // gets a coin again. The empty check also protects the index and the modulo below.
    if (itemCoins.empty() || now - _lastItemCoinAt < itemCoinGap) {
        return;
    }
    const auto screen = ScreenPointOf(position);
    if (!screen) {
        return;
    }
    // Stamped only once a screen point is known, so an item without one does not use up the gap.
    _lastItemCoinAt = now;
    CoinMovement* coin = itemCoins[static_cast<std::size_t>(_itemCoinIndex)];
    // Three coins are used as 0, 1, 2, 0. A null entry still takes its turn.
    _itemCoinIndex = (_itemCoinIndex + 1) % static_cast<int>(itemCoins.size());
    if (coin != nullptr) {
        coin->FlyFrom(*screen);
    }
}

} // namespace UiScripts
