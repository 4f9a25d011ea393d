#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
}

namespace Other {

// Pops a panel's parts in one after another each time it opens: hidden and flattened
// while closed, then shown `delay` apart, each growing from nothing in 0.5 s with a
// bounce to the scale it was authored with (`isCheckScale`) or to 1.
class ObjectPopUpScript : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> objectsToPopUp;
    float delay = 0.025f;
    bool isCheckScale = false;
    static constexpr float growSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Parts shown so far in this opening.
    std::size_t Shown() const { return _shown; }

private:
    void HideAll();
    glm::vec3 TargetScale(std::size_t i) const;

    std::vector<glm::vec3> _scaleList;
    std::size_t _shown = 0;
    double _openedAt = 0.0;
};

} // namespace Other
