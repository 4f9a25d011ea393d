#pragma once

#include "engine/Behaviour.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
} // namespace engine

namespace UiScripts {

// Keeps the gameplay HUD off the landmark: along the top and the bottom of a
// portrait screen, down the two sides of a landscape one. It re-arranges the HUD
// whenever the window turns, and tells the camera which part of the screen is left
// for the scene.
class HudLayout : public engine::Behaviour {
public:
    struct Placement {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 sizeDelta{100.0f};
        glm::vec2 position{0.0f};
    };

    engine::Canvas* canvas = nullptr;
    // How the canvas scales on a landscape screen: by the height of a 1080-high
    // reference, so texts keep their portrait size and the sides have room.
    float landscapeMatch = 1.0f;
    glm::vec2 landscapeReference{1920.0f, 1080.0f};
    // The HUD's solid bands; the part of the screen they cover is not the scene's.
    std::vector<engine::GameObject*> bands;

    // `rect` takes `landscape` on a landscape screen and its place as built otherwise.
    void Arrange(engine::RectTransform& rect, const Placement& landscape);
    bool Landscape() const { return _landscape; }
    // The part of the screen the bands leave clear, in 0..1 of its width and height
    // from the bottom-left: min x, min y, max x, max y. Worked out once per screen
    // size, so that a band shown in turn with another (the level bar and the LEVEL UP!
    // button) does not make the camera jump.
    glm::vec4 ClearArea() const;

    void Awake() override;
    void Update() override;

private:
    struct Entry {
        engine::RectTransform* rect;
        Placement portrait;
        Placement landscape;
    };
    void Apply(bool landscape);

    glm::vec4 MeasureClearArea(int& bandsSeen) const;

    std::vector<Entry> _entries;
    mutable glm::ivec2 _clearFor{0};
    mutable glm::vec4 _clear{0.0f, 0.0f, 1.0f, 1.0f};
    float _portraitMatch = 0.0f;
    glm::vec2 _portraitReference{1080.0f, 1920.0f};
    bool _landscape = false;
    bool _applied = false;
};

} // namespace UiScripts
