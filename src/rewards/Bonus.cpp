/*
 * Runs one falling crate from drop to tap or timeout. ShowBonus resets the crate, drops it and
 * starts the life timer; the first collision raises dust and leads, through the lid if there is
 * one, to the money bubble. HideObject on timeout and OnMouseDown on a tap both deactivate the
 * crate and book the outcome in the world's BonusSession. OnDisable then cancels pending calls and
 * puts the crate back at its drop point. SetBonusPosition has to come before ShowBonus for a new
 * drop point to count.
 */
#include "rewards/Bonus.h"

#include "buildings/BuildingOrderManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BonusScreen.h"
#include "rewards/BonusSession.h"

#include <exception>

namespace Other {

namespace {
constexpr const char* kHide = "HideObject";
constexpr const char* kBubble = "ShowPopUp";
// How far the lid swings open, and how long it takes.
constexpr float kLidOpenDegrees = -115.0f;
constexpr float kLidSeconds = 0.6f;

// Used for the error text only; 0 stands for a missing manager, so logging does not fail on a null
// pointer.
int BuildingNumber() {
    const auto* gm = Managers::GameManager::Instance;
    const auto* order = Managers::BuildingOrderManager::Instance;
    return gm != nullptr && order != nullptr ? order->getMyBuildingNumber(gm->CurrentWorkingIndex) : 0;
}
} // namespace

// Prices of 100 and 200 with an earning of 300 sum to 600; a third is 200, a hundredth of that 2,
// and times 50 gives 100.
Money Bonus::Amount(const Managers::GameManager& gm) {
    const Money sum = Money::Add(Money::Add(gm.currentEmployeeCountPrice(), gm.currentSpeedUpgradePrice()),
                                 gm.currentEarningAmount);
    return Money::Multiply(Money::Division(Money::Division(sum, 3.0), 100.0), 50.0);
}

void Bonus::Awake() {
    _mainCam = engine::Camera::Main(world());
}

glm::vec3 Bonus::DropPoint() const {
    return startPositions->Position() + glm::vec3(0.0f, dropHeight, 0.0f);
}

void Bonus::ShowBonus() {
    try {
        if (startPositions != nullptr) {
            transform().SetPosition(DropPoint());
        }
        gameObject().SetActive(true);
        // Shown again before its time ran out: it falls afresh.
        if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
            body->velocity = glm::vec3(0.0f);
            body->WakeUp();
        }
        // World text keeps its size whatever the bubble's scale: empty until it grows.
        if (bonusAmount != nullptr) {
            bonusAmount->text.clear();
        }
        if (popUp != nullptr) {
            // A tween still growing the bubble from the last showing would overwrite the zero
            // scale, so it is stopped first. The lid below needs the same order.
            engine::KillTweens(popUp->transform());
            popUp->transform().SetLocalScale(glm::vec3(0.0f));
        }
        if (Door != nullptr) {
            engine::KillTweens(Door->transform());
            Door->transform().SetLocalEulerAngles(glm::vec3(0.0f));
        }
        // Cleared so that the coming landing counts again; otherwise OnCollisionEnter would return
        // early and no bubble would appear.
        _isCollision = false;
        // Drops the hide timer and a bubble call left from an earlier showing, so the crate gets
        // its full lifeSeconds from now. It must stay ahead of the Invoke.
        CancelInvoke();
        Invoke(kHide, lifeSeconds, [this] { HideObject(); });
        BonusSession::Of(world()).shown += 1;
        if (reportBonusDisplayed) {
            reportBonusDisplayed(bonusName);
        }
    } catch (const std::exception& e) {
        engine::CrashLog().Error("Exception occurs at ShowBonus line 189 building id " +
                                 std::to_string(BuildingNumber()) + e.what());
    }
}

// Stores the point and copies its scale but does not move the crate; ShowBonus and OnDisable do
// that. A null target keeps the present scale and turns the repositioning off.
void Bonus::SetBonusPosition(engine::Transform* target) {
    startPositions = target;
    if (target != nullptr) {
        transform().SetLocalScale(target->LocalScale());
    }
}

void Bonus::HideObject() {
    // An inactive crate has already been booked as tapped or lost, so it is not counted a second
    // time.
    if (!gameObject().ActiveSelf()) {
        return;
    }
    BonusSession::Of(world()).lost += 1;
    gameObject().SetActive(false);
}

void Bonus::OnDisable() {
    // Cancels the hide timer after a tap, and a bubble still waiting for the lid.
    CancelInvoke();
    if (dustParticle != nullptr) {
        dustParticle->SetActive(false);
    }
    if (startPositions != nullptr) {
        transform().SetPosition(DropPoint());
    }
}

void Bonus::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // Only the first contact of a drop counts; later bounces raise no dust, play no sound and
    // start no second bubble.
    if (_isCollision) {
        return;
    }
    _isCollision = true;
    if (dustParticle != nullptr) {
        dustParticle->transform().SetPosition(transform().Position());
        dustParticle->SetActive(true);
    }
    if (onLanded) {
        onLanded();
    }
    // With a lid the bubble waits bubbleDelay, 1.25 seconds from landing; without one it grows at
    // once.
    if (hasAnimation) {
        OpenLid();
        Invoke(kBubble, bubbleDelay, [this] { ShowPopUp(); });
    } else {
        ShowPopUp();
    }
}

// The lid's swing stands in for the "Open" animation of the crate.
void Bonus::OpenLid() {
    if (Door != nullptr) {
        engine::DoLocalRotate(Door->transform(), {kLidOpenDegrees, 0.0f, 0.0f}, kLidSeconds)
            .SetEase(engine::Ease::OutBack);
    }
}

void Bonus::ShowPopUp() {
    // The amount is worked out when the bubble opens, not at the drop, so purchases made during
    // the fall are included. Without a GameManager the previous amount is shown again.
    if (const auto* gm = Managers::GameManager::Instance) {
        _tempMoney = Amount(*gm);
    }
    if (bonusAmount != nullptr) {
        bonusAmount->text = "$" + _tempMoney.ToString();
    }
    if (popUp != nullptr) {
        engine::DoScale(popUp->transform(), 1.0f, bubbleGrowSeconds).SetEase(engine::Ease::OutBounce);
    }
}

void Bonus::LateUpdate() {
    // The cached camera is looked up again once it is gone or switched off, so the bubble follows
    // a change of main camera.
    if (_mainCam == nullptr || !_mainCam->IsActiveAndEnabled()) {
        _mainCam = engine::Camera::Main(world());
    }
    if (panel == nullptr || _mainCam == nullptr) {
        return;
    }
    const engine::Transform& cam = _mainCam->transform();
    // Aims at a point ahead along the camera's own forward direction, not at the camera, which
    // keeps the panel parallel to the screen and its text unmirrored.
    panel->LookAt(panel->Position() + cam.Forward(), cam.Up());
}

void Bonus::OnMouseDown() {
    if (!gameObject().ActiveSelf()) {
        return;
    }
    // Deactivated before the panel is asked for, so the crate goes even when the panel does not
    // open; that case is booked as lost.
    gameObject().SetActive(false);
    BonusSession& session = BonusSession::Of(world());
    if (screen != nullptr && screen->ShowBonusPanel()) {
        session.tapped += 1;
    } else {
        session.lost += 1;
    }
}

} // namespace Other
