#include "workers/CharacterFootManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Helpers {

namespace {
// Lifted a hair off the ground so that the print is not lost in it.
constexpr float printLift = 0.02f;
// Further than this in one frame is a jump (off a bus, out of the spawner), not a walk.
constexpr float jumpDistance = 3.0f * CharacterFootManager::stride;
// Where a print waits, out of sight, until it is put down: moving it costs nothing,
// switching it on and off would cost an allocation each time.
constexpr glm::vec3 parkedAt{0.0f, -100.0f, 0.0f};

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
} // namespace

void CharacterFootManager::Awake() {
    // Made once for the character's whole life, so that walking never creates anything.
    if (!_listOfFootEffects.empty()) {
        return;
    }
    _listOfFootEffects.reserve(footprintCount);
    for (int i = 0; i < footprintCount; ++i) {
        if (footObject == nullptr) {
            engine::CrashLog().Error("Exception occur at characterFootManager line 25 no footprint template on " +
                                     gameObject().Name());
            return;
        }
        engine::GameObject& print = world().Instantiate(*footObject);
        print.SetName("Footprint");
        print.transform().SetPosition(parkedAt);
        print.SetActive(true);
        _listOfFootEffects.emplace_back(print);
    }
}

void CharacterFootManager::OnCloned(const engine::CloneMap& map) {
    auto remap = [&map](engine::Transform* t) -> engine::Transform* {
        engine::GameObject* o = t != nullptr ? map.Remap(&t->gameObject()) : nullptr;
        return o != nullptr ? &o->transform() : nullptr;
    };
    leftTransform = remap(leftTransform);
    rightTransform = remap(rightTransform);
    _listOfFootEffects.clear();
}

void CharacterFootManager::OnEnable() {
    _lastStep = transform().Position();
}

void CharacterFootManager::Update() {
    const engine::Transform& self = transform();
    const glm::vec3 here = self.Parent() == nullptr ? self.LocalPosition() : self.Position();
    const float moved = FlatDistance(here, _lastStep);
    if (moved < stride) {
        return;
    }
    if (moved < jumpDistance) {
        if (_leftNext) {
            PlaceLeftFoot();
        } else {
            PlaceRightFoot();
        }
        _leftNext = !_leftNext;
    }
    _lastStep = here;
}

void CharacterFootManager::PlaceLeftFoot() {
    Place(leftTransform);
}

void CharacterFootManager::PlaceRightFoot() {
    Place(rightTransform);
}

void CharacterFootManager::Place(const engine::Transform* foot) {
    if (_listOfFootEffects.empty()) {
        return;
    }
    if (_index < 0 || _index >= static_cast<int>(_listOfFootEffects.size())) {
        _index = 0;
    }
    engine::GameObject* print = _listOfFootEffects[static_cast<std::size_t>(_index)].Get();
    if (++_index == static_cast<int>(_listOfFootEffects.size())) {
        _index = 0;
    }
    if (print == nullptr) {
        return;
    }
    const engine::Transform& self = transform();
    // A character standing in the scene's root (every worker) has its pose in its local
    // values: read there, they are the same numbers without a call for each.
    const bool root = self.Parent() == nullptr;
    const glm::vec3 here = root ? self.LocalPosition() : self.Position();
    const glm::quat facing = root ? self.LocalRotation() : self.Rotation();
    // A foot is a child of the character: its point is worked out from the character's
    // pose, not read from a world matrix. Reading one would leave the character's
    // matrix clean, so that its next step marks every child of it stale again.
    glm::vec3 at = here;
    if (foot != nullptr && foot->Parent() == &self) {
        const glm::vec3 scale = root ? self.LocalScale() : self.LossyScale();
        at = here + facing * (scale * foot->LocalPosition());
    } else if (foot != nullptr) {
        at = foot->Position();
    }
    print->transform().SetPositionAndRotation(at + glm::vec3(0.0f, printLift, 0.0f), facing);
}

void CharacterFootManager::OnDisable() {
    // A character that leaves takes its trail with it.
    for (const auto& print : _listOfFootEffects) {
        if (print.Alive()) {
            print->transform().SetPosition(parkedAt);
        }
    }
}

void CharacterFootManager::OnDestroy() {
    for (const auto& print : _listOfFootEffects) {
        if (print.Alive()) {
            world().Destroy(*print);
        }
    }
    _listOfFootEffects.clear();
}

} // namespace Helpers
