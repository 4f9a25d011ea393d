#pragma once

#include "economy/Money.h"
#include "engine/Behaviour.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Camera;
class GameObject;
class TextMesh;
class Transform;
} // namespace engine

namespace Managers {
class GameManager;
}

namespace Other {

class BonusScreen;

// A falling bonus: a crate dropped onto the site that lands with a puff of dust, opens
// its lid and shows the money it holds in a bubble over it. Tapping it (through the
// world's ray cast, like any tap on the site) leads to the in-game bonus panel; left
// alone it goes 10 seconds after it appeared. The game screen's schedule shows it.
class Bonus : public engine::Behaviour {
public:
    // Seconds a shown bonus waits for its tap.
    static constexpr float lifeSeconds = 10.0f;
    // Seconds from landing to the bubble when the lid opens first.
    static constexpr float bubbleDelay = 1.25f;
    static constexpr float bubbleGrowSeconds = 0.2f;
    // The animator trigger that opens the lid.
    static constexpr const char* Open = "Open";

    // The lid opens before the bubble shows.
    bool hasAnimation = true;
    // Where it is dropped from: the building's drop point, `dropHeight` above it.
    engine::Transform* startPositions = nullptr;
    float dropHeight = 7.0f;
    // The lid, hinged at its back edge; optional.
    engine::GameObject* Door = nullptr;
    // The amount bubble, and the part of it turned to the camera.
    engine::GameObject* popUp = nullptr;
    engine::Transform* panel = nullptr;
    engine::TextMesh* bonusAmount = nullptr;
    engine::GameObject* dustParticle = nullptr;
    // The name reported with "bonus_displayed".
    std::string bonusName;
    BonusScreen* screen = nullptr;
    // Wired by the scene: the analytics report and the landing sound.
    std::function<void(const std::string&)> reportBonusDisplayed;
    std::function<void()> onLanded;

    // Half the mean of the worker and speed prices and the earning per item.
    static Money Amount(const Managers::GameManager& gm);

    // Drops it again from its start, for lifeSeconds.
    void ShowBonus();
    // The building's drop point; the bonus takes its scale.
    void SetBonusPosition(engine::Transform* target);
    // The time is up without a tap.
    void HideObject();

    bool IsCollision() const { return _isCollision; }
    const Money& ShownAmount() const { return _tempMoney; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnMouseDown() override;

private:
    void OpenLid();
    void ShowPopUp();
    glm::vec3 DropPoint() const;

    bool _isCollision = false;
    engine::Camera* _mainCam = nullptr;
    Money _tempMoney;
};

} // namespace Other
