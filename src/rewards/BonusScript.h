#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Other {
class BonusScreen;
}

// The flying bonus: each time its object is shown it flies once across the site along a
// curve through its path points, whose sideways places are drawn afresh, and hides
// itself at the end. A tap on it leads to the in-game bonus panel.
class BonusScript : public engine::Behaviour {
public:
    static constexpr float flightSeconds = 15.0f;
    // The sideways range of each path point, in the path's local units (whole numbers).
    static constexpr int sideMin = -400;
    static constexpr int sideMaxExclusive = 400;

    engine::Transform* startPoint = nullptr;
    // Hidden on a tap (the flying object, or a holder of it).
    engine::GameObject* parent = nullptr;
    std::vector<glm::vec3> movingPath;
    std::vector<engine::Transform*> path;
    Other::BonusScreen* screen = nullptr;
    std::function<void(const std::string&)> reportBonusDisplayed;

    void OnEnable() override;
    void OnMouseDown() override { OnBonusButtonClick(); }
    void OnBonusButtonClick();

private:
    bool _tapped = false;
};
