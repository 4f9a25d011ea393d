#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace UiScripts {

// One landmark in the list of landmarks: completed, under construction (refreshed
// every frame) or locked. The values here are what the list's widgets show.
class HouseProgress : public engine::Behaviour {
public:
    float fillBar = 0.0f;        // progress bar fill, 0..1
    float fillImageHouse = 0.0f; // the landmark picture's fill, 0..1
    std::string txtName;
    std::string employeeCountText;
    std::int32_t index = 0;
    bool _canUpdate = false;
    engine::GameObject* activePanel = nullptr;
    engine::GameObject* deactivePanel = nullptr;
    engine::GameObject* workerCount = nullptr;
    engine::GameObject* completed = nullptr;
    std::string txtMyID;
    glm::vec4 txtMyIDColor{1.0f};
    engine::GameObject* idLocked = nullptr;
    engine::GameObject* idUnlocked = nullptr;
    float _value = 0.0f;
    std::int32_t _multiValue = 0;
    // The landmark's asset could not be read: the card says so and opens nothing.
    bool unavailable = false;
    engine::GameObject* unavailablePanel = nullptr;

    // The widgets that show the values above, when the card has them.
    engine::Image* fillBarImage = nullptr;
    engine::Image* houseImage = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::Text* countLabel = nullptr;
    engine::Text* idLabel = nullptr;

    static constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};

    void OnEnable() override;
    void LateUpdate() override;
    void OnClickWorldItem();

private:
    void Apply();
    static void Show(engine::GameObject* o, bool on);
};

} // namespace UiScripts
