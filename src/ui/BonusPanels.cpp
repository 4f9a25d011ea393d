/*
 * Runs the game screen's bonus pick-ups: it times the flying bonus, hands the building's drop
 * point to the crates, and opens the timed and VIP panels in the HUD's pop-up slot. Rewards are
 * paid through the game manager, after which the slot is closed. Taking a timed reward, or letting
 * its button run out, also restarts the delay of the timed rotation. The VIP amount is fixed when
 * its panel opens and kept until it is paid out.
 */
#include "ui/BonusPanels.h"

#include "buildings/BuildingManagerScript.h"
#include "economy/Preferences.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/Bonus.h"
#include "rewards/BonusRotatingTimed.h"
#include "rewards/BonusScript.h"
#include "rewards/BonusSession.h"
#include "rewards/BonusVip.h"
#include "ui/GamePlayGui.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace UiScripts {

BonusPanels* BonusPanels::Instance = nullptr;

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->text = value;
    }
}

bool BuildingCompleted() {
    const auto* gm = Managers::GameManager::Instance;
    return gm != nullptr && gm->IsBuildingCompleted();
}
} // namespace

// Awake lets a newer object take over Instance, so an older one being destroyed must not clear it.
BonusPanels::~BonusPanels() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void BonusPanels::Awake() {
    Instance = this;
}

void BonusPanels::Start() {
    // The switch is read once, here; changing it later neither starts nor stops the schedule.
    // Flights are due after 75 s, 195 s, 315 s and so on.
    if (Preferences::Instance().Bonus_falling() == 1 && flyingBonus != nullptr) {
        InvokeRepeating("ShowFlyingBonus", firstFlyingBonus, flyingEvery, [this] { ShowFlyingBonus(); });
    }
}

// The building tells no one where its drop point is; the screen takes it once the
// building is there, and again for each new one.
void BonusPanels::Update() {
    const auto* building = BuildingScripts::BuildingManagerScript::Instance;
    engine::Transform* target = building != nullptr ? building->bonusPosition : nullptr;
    // _bonusLocation changes only in SetBonusLocation, so the HUD is told again each frame until
    // the new target has arrived there, and then no more.
    if (target != nullptr && target != _bonusLocation && gui != nullptr) {
        gui->SetBonusLocation(target);
    }
}

// Reaches the crates listed at this moment; one added later has no drop point until the next
// change of target.
void BonusPanels::SetBonusLocation(engine::Transform* target) {
    _bonusLocation = target;
    for (Other::Bonus* bonus : inGameBonusObjects) {
        if (bonus != nullptr) {
            bonus->SetBonusPosition(target);
        }
    }
}

void BonusPanels::ShowBonusObject(int index) {
    if (inGameBonusObjects.empty() || _bonusLocation == nullptr) {
        return;
    }
    // A negative index becomes 0 and one past the end wraps round: index 7 with 3 crates picks
    // crate 1.
    const auto i = static_cast<std::size_t>(std::max(0, index)) % inGameBonusObjects.size();
    if (Other::Bonus* bonus = inGameBonusObjects[i]) {
        bonus->ShowBonus();
    }
}

void BonusPanels::ShowFlyingBonus() {
    if (BuildingCompleted()) {
        // Ends the repeating call for good, since only Start sets it up.
        CancelInvoke("ShowFlyingBonus");
        return;
    }
    // One at a time: a flight still under way is left to finish.
    if (flyingBonus == nullptr || flyingBonus->gameObject().ActiveSelf()) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main(world());
    if (flyingPath != nullptr && camera != nullptr && _bonusLocation != nullptr) {
        // Across the camera's view, over the drop point, which the camera always frames.
        const glm::vec3 across = camera->transform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        flyingPath->SetPosition(_bonusLocation->Position() + glm::vec3(0.0f, flyingHeight, 0.0f));
        // Turns the path's forward axis along the camera's right, ignoring its height so the path
        // stays level. An unturned camera gives (1, 0, 0), and atan2(1, 0) is 90 degrees.
        flyingPath->SetEulerAngles({0.0f, glm::degrees(std::atan2(across.x, across.z)), 0.0f});
    }
    // Switched on only after the path is placed, so the flight starts from the new position.
    // Without a camera or drop point it still flies, along the path as it last stood.
    flyingBonus->gameObject().SetActive(true);
}

bool BonusPanels::IsStackEmpty() const {
    // With no HUD there is nothing to block, so this counts as empty.
    return gui == nullptr || gui->IsStackEmpty;
}

// The HUD's panel moves the crates' turn on and refuses to open over another panel.
bool BonusPanels::ShowBonusPanel() {
    if (gui == nullptr) {
        return false;
    }
    // Has to be read before the call below, which may fill the slot. Otherwise a bonus panel that
    // was already open would be reported as newly opened.
    const bool slotFree = gui->IsStackEmpty;
    gui->ShowBonusPanel();
    return slotFree && gui->inGameBonusPanel != nullptr && gui->inGameBonusPanel->ActiveSelf();
}

// Shared by the three timed buttons. With the slot taken, the tap changes nothing: the button
// stays out and is not counted as tapped.
void BonusPanels::OpenTimedPanel(engine::GameObject* button, engine::GameObject* panel) {
    if (gui == nullptr || panel == nullptr || !gui->IsStackEmpty) {
        return;
    }
    gui->ShowPopUp(*panel);
    if (button != nullptr) {
        button->SetActive(false);
    }
    Other::BonusSession::Of(world()).tapped += 1;
}

void BonusPanels::OnSpeedBoosterButtonClick() {
    OpenTimedPanel(speedBoosterButton, speedBoosterPanel);
}

void BonusPanels::OnGoldenBrickButtonClick() {
    OpenTimedPanel(goldenBrickButton, goldenBrickPanel);
}

void BonusPanels::OnSuperEmployeeButtonClick() {
    OpenTimedPanel(superEmployeeButton, superEmployeePanel);
}

// Closes the panel without a reward and leaves the rotation's delay alone; OnTimedButtonElapsed
// resets that when the countdown ends.
void BonusPanels::OnHideExtraBoosterButtonClick() {
    if (gui != nullptr) {
        gui->HidePopUp();
    }
}

// The common end of the three timed rewards, run even when there was no game manager to pay them,
// so the panel never stays stuck open.
void BonusPanels::AfterTimedReward() {
    if (BonusRotatingTimed::Instance != nullptr) {
        BonusRotatingTimed::Instance->ResetDelay();
    }
    if (gui != nullptr) {
        gui->HidePopUp();
    }
}

void BonusPanels::GiveSpeedBoosterReward() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->GiveSpeedBoosterReward();
    }
    AfterTimedReward();
}

void BonusPanels::GiveGoldenBrickReward() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->GiveGoldenBrickReward();
    }
    AfterTimedReward();
}

void BonusPanels::GiveSuperEmployeeReward() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->GiveSuperWorkerBoosterReward();
    }
    AfterTimedReward();
}

// A button still out means the player let it go, which counts as lost. The delay restarts in both
// cases, so the next timed bonus does not depend on this one being used.
void BonusPanels::OnTimedButtonElapsed(bool stillOut) {
    if (stillOut) {
        Other::BonusSession::Of(world()).lost += 1;
    }
    if (BonusRotatingTimed::Instance != nullptr) {
        BonusRotatingTimed::Instance->ResetDelay();
    }
}

// Compares through pointers and copies no price until the end. Prices of 500, 300 and 400 with k =
// 2 give 300 x 0.8 x 2 = 480.
Money BonusPanels::VipAmount(const Managers::GameManager& gm, int k) {
    const Money* cheapest = &gm.currentEarningUpgradePrice();
    for (const Money* price : {&gm.currentSpeedUpgradePrice(), &gm.currentEmployeeCountPrice()}) {
        // CanMinus(a, b): b can be taken from a, i.e. a >= b.
        if (Money::CanMinus(*cheapest, *price)) {
            cheapest = price;
        }
    }
    return Money::Multiply(Money::Multiply(*cheapest, vipShare), static_cast<double>(k));
}

bool BonusPanels::ShowVipBonusPanel() {
    const auto* gm = Managers::GameManager::Instance;
    if (gm == nullptr || gui == nullptr || pnVIPBonus == nullptr || !gui->IsStackEmpty) {
        return false;
    }
    const Preferences& prefs = Preferences::Instance();
    // The two bounds are put in order first, so preferences stored the wrong way round still give
    // a proper range.
    const int low = std::min(prefs.Bonus_vip_min(), prefs.Bonus_vip_max());
    const int high = std::max(prefs.Bonus_vip_min(), prefs.Bonus_vip_max());
    // A factor of 0 (bounds left at their default) would offer a video for nothing.
    const int k = std::max(1, world().random().RangeInclusive(low, high));
    // Stored so that the payout equals the sum on the panel, even if upgrade prices change while
    // it is open.
    _vipBonusMoney = VipAmount(*gm, k);
    SetText(txtVIPBonus, "$" + _vipBonusMoney.ToString());
    gui->ShowPopUp(*pnVIPBonus);
    return true;
}

// Pays the stored amount without recalculating it.
void BonusPanels::GiveVipBonusReward() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->UpdateMoney(_vipBonusMoney);
    }
    if (gui != nullptr) {
        gui->ShowCoinParticle();
        gui->HidePopUp();
    }
}

void BonusPanels::OnVipButtonClick() {
    if (gui != nullptr && pnVIPBonus != nullptr) {
        gui->ShowPopUp(*pnVIPBonus);
    }
}

// Besides closing the panel, a refusal tells the VIP visit that it is over.
void BonusPanels::OnVIPCancel() {
    if (gui != nullptr) {
        gui->HidePopUp();
    }
    if (auto* vip = VorlanSdk::Scripts::BonusVip::Instance()) {
        vip->OnVipGone();
    }
}

} // namespace UiScripts
