/*
 * Turns pointer presses on the landmark into a short speed boost and a visible touch effect.
 * Update first makes sure the current building has a tap volume, because the rays are cast against
 * the layer that volume sits on. A press that hits it raises the booster through GameManager and
 * schedules SetBoost to end it, while ShowTap casts its own ray to place the effect. The boost
 * obeys pop-ups and buttons, the effect does not.
 */
#include "world/CameraScript.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "workers/RandomVehicleSpawner.h"
#include "workers/Vehicle.h"
#include "gameplay/GameManager.h"
#include "ui/GamePlayGui.h"

#include <limits>

namespace {
// AddTapVolume finds its earlier volume by this name and reuses it, so repeated calls do not stack
// colliders.
constexpr const char* kVolumeName = "TapVolume";

// With no GUI present nothing can be open, so taps are let through.
bool NoPopUp() {
    const auto* gui = UiScripts::GamePlayGui::Instance;
    return gui == nullptr || gui->IsStackEmpty;
}

void Grow(const engine::GameObject& o, glm::vec3& low, glm::vec3& high) {
    // The landmark, not the scenery traffic that drives and flies around it.
    if (!o.ActiveSelf() || o.GetComponent<RandomVehicleSpawner>() != nullptr || o.GetComponent<Vehicle>() != nullptr) {
        return;
    }
    if (o.GetComponent<engine::MeshRenderer>() != nullptr) {
        // Treats a mesh as one unit wide around its object's position: scale y 4 at height 2
        // covers 0 to 4. The absolute value keeps mirrored scales from turning the bounds inside
        // out.
        const glm::vec3 half = glm::abs(o.transform().LossyScale()) * 0.5f;
        low = glm::min(low, o.transform().Position() - half);
        high = glm::max(high, o.transform().Position() + half);
    }
    for (const engine::Transform* child : o.transform().Children()) {
        Grow(child->gameObject(), low, high);
    }
}
} // namespace

void CameraScript::AddTapVolume(engine::GameObject& building) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    Grow(building, low, high);
    // The bounds start inverted and stay so when no mesh was found.
    if (low.x > high.x) {
        return; // nothing drawn yet
    }
    engine::Transform* existing = building.transform().Find(kVolumeName);
    engine::GameObject& volume =
        existing != nullptr ? existing->gameObject() : building.world().CreateObject(kVolumeName, &building);
    volume.SetLayer(kTapLayer);
    volume.transform().SetPosition((low + high) * 0.5f);
    // The bounds were gathered along the world axes, so the box must not inherit the building's
    // rotation.
    volume.transform().SetRotation(glm::quat(1, 0, 0, 0));
    volume.transform().SetLocalScale(glm::vec3(1.0f));
    auto* box = volume.GetComponent<engine::BoxCollider>();
    if (box == nullptr) {
        box = &volume.AddComponent<engine::BoxCollider>();
    }
    // The minimum of 0.5 keeps a flat or thin landmark thick enough to tap.
    box->size = glm::max(high - low, glm::vec3(0.5f));
    // A trigger: it catches the landmark's taps without standing in the way of what else
    // the site holds (a falling bonus lands on the ground, a tap reaches the VIP vehicle).
    box->isTrigger = true;
}

void CameraScript::Update() {
    auto* gm = Managers::GameManager::Instance;
    // Remembering the building limits the walk through its whole hierarchy to the frame in which a
    // new one appears.
    if (gm != nullptr && gm->flagDownloaded && gm->_building != _volumeFor && gm->_building != nullptr) {
        AddTapVolume(*gm->_building);
        _volumeFor = gm->_building;
    }
    if (cam == nullptr) {
        return;
    }
    const engine::Input& input = engine::Input::Of(world());
    // A press on a button is for the button, not for the landmark behind it.
    if (input.GetMouseButtonDown(0) && NoPopUp() && !input.PointerOverUI() && gm != nullptr) {
        // The tap volume is a trigger, so the ray must be told to collide with triggers or it
        // would pass through.
        const auto hit = engine::Physics::Of(world()).Raycast(cam->ScreenPointToRay(input.MousePosition()),
                                                              std::numeric_limits<float>::infinity(), tapMask,
                                                              engine::QueryTriggers::Collide);
        if (hit) {
            if (Managers::GameManager::device != nullptr) {
                Managers::GameManager::device->Vibrate(20);
            }
            gm->SetBooster(boostMultiplier);
            gm->IsTap = true;
            // Dropping the pending reset restarts the time: taps at 1.0 s and 1.3 s end the boost
            // at 1.7 s, where the first timer would have cut it at 1.4 s.
            CancelInvoke("SetBoost");
            Invoke("SetBoost", kTapBoostSeconds, [this] { SetBoost(); });
        }
    }
    // The effect plays under a pop-up too: it shows the touch, not the boost.
    if (input.GetMouseButtonDown(0)) {
        ShowTap(tapParticle, input.MousePosition());
    }
    if (input.GetMouseButtonDown(1)) {
        ShowTap(tapParticle1, input.MousePosition());
    }
}

void CameraScript::SetBoost() {
    if (auto* gm = Managers::GameManager::Instance) {
        gm->SetBooster(1.0f);
        gm->IsTap = false;
    }
}

void CameraScript::ShowTap(engine::GameObject* effect, const glm::vec2& at) {
    if (effect == nullptr || cam == nullptr) {
        return;
    }
    effect->SetActive(true);
    const auto hit = engine::Physics::Of(world()).Raycast(cam->ScreenPointToRay(at),
                                                          std::numeric_limits<float>::infinity(), tapMask,
                                                          engine::QueryTriggers::Collide);
    // On a miss the effect is active but is neither moved nor played again.
    if (!hit) {
        return;
    }
    effect->transform().SetPosition(hit->point);
    if (auto* ps = effect->GetComponent<engine::ParticleSystem>()) {
        ps->Play(world().time().time);
    }
}
