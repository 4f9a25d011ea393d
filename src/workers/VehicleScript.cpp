/*
 * Adds unloading to the road vehicle's trip. Arrived sets `_unloading`, and while it is set Update
 * throws bricks instead of driving. When the load is used up Refill tops up the pile and calls
 * GotoEndPoint, which hands control back to the base class for the way out. Each brick on the
 * truck has a flying copy at the same index, and it is the copy that travels to the pile.
 */
#include "workers/VehicleScript.h"

#include "buildings/BuildingManagerScript.h"
#include "buildings/WorkSite.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "workers/CrewEffects.h"

namespace Helpers {

glm::vec3 VehicleScript::LoadScale() {
    const auto* gm = Managers::WorkSite::Current;
    return {gm != nullptr ? gm->BrickXSize : 1.0f, 1.0f, 1.0f};
}

void VehicleScript::Awake() {
    // One flying copy per brick, made once: unloading moves them, it never creates.
    if (brickList.empty() || brickList.front() == nullptr || !_particleBricks.empty()) {
        return;
    }
    const engine::GameObject& first = brickList.front()->gameObject();
    for (engine::MeshRenderer* brick : brickList) {
        engine::GameObject& copy = world().Instantiate(first, &gameObject());
        copy.SetName("FlyingBrick");
        if (brick != nullptr) {
            copy.transform().SetPosition(brick->transform().Position());
        }
        copy.SetActive(false);
        // A null brick still gets a copy, which keeps both lists in step: `_particleBricks[i]`
        // belongs to `brickList[i]`.
        _particleBricks.push_back(copy.GetComponent<engine::MeshRenderer>());
    }
}

void VehicleScript::OnCloned(const engine::CloneMap& map) {
    bricks = map.Remap(bricks);
    for (engine::MeshRenderer*& r : brickList) {
        r = map.RemapComponent(r);
    }
    for (engine::MeshRenderer*& r : _particleBricks) {
        r = map.RemapComponent(r);
    }
}

// Undoes the last trip: unloading hid the bricks one by one, so all are shown again at the current
// width, and a trip broken off during unloading starts afresh as driving.
void VehicleScript::OnEnable() {
    RoadVehicle::OnEnable();
    _unloading = false;
    for (engine::MeshRenderer* brick : brickList) {
        if (brick != nullptr) {
            brick->transform().SetLocalScale(LoadScale());
            brick->gameObject().SetActive(true);
        }
    }
}

void VehicleScript::Arrived() {
    const auto* gm = Managers::WorkSite::Current;
    // The group index is checked against the list before use; an index outside it counts as not
    // wood, and the truck unloads as usual.
    const bool wood = gm != nullptr && groupIndex >= 0 && groupIndex < static_cast<int>(gm->bricks.size()) &&
                      gm->bricks[static_cast<std::size_t>(groupIndex)].isWoodWorkingStart;
    // Wood and glass come by other means: a truck arriving then only refills.
    if (wood) {
        Refill();
        return;
    }
    _unloading = true;
    _unloadIndex = 0;
    // Zero lets the first brick go in the next Update without waiting for a gap.
    _unloadWait = 0.0f;
}

void VehicleScript::Update() {
    if (!_unloading) {
        RoadVehicle::Update();
        return;
    }
    // One brick each gap, stepped here rather than in a routine so that a trip
    // allocates nothing.
    _unloadWait -= world().time().deltaTime;
    // A loop, so that a long frame catches up: after 0.12 s the wait goes -0.12, -0.07, -0.02,
    // 0.03, which throws three bricks in that frame.
    while (_unloading && _unloadWait <= 0.0f) {
        if (_unloadIndex >= brickList.size()) {
            for (engine::MeshRenderer* copy : _particleBricks) {
                if (copy != nullptr) {
                    copy->gameObject().SetActive(false);
                }
            }
            Refill();
            return;
        }
        ThrowBrick(_unloadIndex++);
        _unloadWait += brickGapSeconds;
    }
}

// The brick on the truck disappears even when it has no copy to fly. A copy without a landing
// point is shown where the brick was and stays there until the unloading ends.
void VehicleScript::ThrowBrick(std::size_t i) {
    engine::MeshRenderer* brick = brickList[i];
    engine::MeshRenderer* copy = i < _particleBricks.size() ? _particleBricks[i] : nullptr;
    if (brick == nullptr) {
        return;
    }
    brick->gameObject().SetActive(false);
    if (copy == nullptr) {
        return;
    }
    engine::Transform& flying = copy->transform();
    engine::KillTweens(flying, false);
    flying.SetPosition(brick->transform().Position());
    flying.SetRotation(brick->transform().Rotation());
    copy->gameObject().SetActive(true);
    if (i < targetTransform.size() && targetTransform[i] != nullptr) {
        engine::Transform* landing = targetTransform[i];
        // The puff shows where the brick lands, also when its copy was hidden on the
        // way (the truck does not wait for the last ones).
        engine::DoMove(flying, landing->Position(), flightSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([landing] {
                if (auto* particles = CrewEffects::Current) {
                    particles->ShowDustParticle(*landing);
                }
            });
    }
}

// Clears the flag so that the next Update drives again; the wood case comes here directly from
// Arrived, without having unloaded.
void VehicleScript::Refill() {
    _unloading = false;
    if (auto* manager = BuildingScripts::BuildingManagerScript::Instance) {
        manager->GetBricks(index, groupIndex);
    }
    GotoEndPoint();
}

void VehicleScript::Departed() {
    if (bricks != nullptr) {
        bricks->SetActive(true);
    }
    gameObject().SetActive(false);
}

// Bricks and copies shrink to nothing, change material while they cannot be seen, and grow back to
// the load scale in half a second. The copies are included so that a brick in flight matches the
// one it replaces.
void VehicleScript::UpdateBrick(const engine::Material& material) {
    auto regrow = [&](engine::MeshRenderer* r) {
        if (r == nullptr) {
            return;
        }
        engine::Transform& t = r->transform();
        t.SetLocalScale(glm::vec3(0.0f));
        material.ApplyTo(*r);
        engine::DoScale(t, LoadScale(), regrowSeconds).SetEase(engine::Ease::OutCubic);
    };
    for (engine::MeshRenderer* r : brickList) {
        regrow(r);
    }
    for (engine::MeshRenderer* r : _particleBricks) {
        regrow(r);
    }
}

} // namespace Helpers
