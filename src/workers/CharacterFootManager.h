#pragma once

#include "engine/Behaviour.h"
#include "engine/WeakRef.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Helpers {

// The trail of footprints a walking character leaves: a ring of six prints made
// once, of which the oldest is picked up and put down again at every step. The
// prints lie in the scene, not on the character, so they stay where they were put.
class CharacterFootManager : public engine::Cloneable<CharacterFootManager, engine::Behaviour> {
public:
    engine::GameObject* footObject = nullptr;
    engine::Transform* leftTransform = nullptr;
    engine::Transform* rightTransform = nullptr;
    // Weak: a scene being left may free the prints before the character.
    std::vector<engine::WeakRef<engine::GameObject>> _listOfFootEffects;
    std::int32_t _index = 0;

    static constexpr int footprintCount = 6;
    // Ground covered by one step.
    static constexpr float stride = 0.45f;

    // Called at each step: put the oldest print under that foot.
    void PlaceLeftFoot();
    void PlaceRightFoot();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Place(const engine::Transform* foot);

    glm::vec3 _lastStep{0.0f};
    bool _leftNext = true;
};

} // namespace Helpers
