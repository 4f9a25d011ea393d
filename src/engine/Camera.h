#pragma once

#include <glm/glm.hpp>

#include "engine/Behaviour.h"

namespace engine {

class World;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A perspective camera looking along its object's forward axis (+Z).
class Camera : public Cloneable<Camera, Behaviour> {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int depth = 0; // the highest enabled camera is the main one

    void OnEnable() override;
    void OnDisable() override;

    // Pixel size of the screen it draws to; the frontend keeps it current.
    static void SetScreenSize(World& world, int width, int height);
    static glm::ivec2 ScreenSize(const World& world);

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // Screen point in pixels, origin at the bottom-left.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Whether a world point is in front of the camera and on screen, give or take a
    // margin in pixels (effects there are worth showing).
    bool InView(const glm::vec3& world, float marginPixels = 0.0f) const;

    // The active camera with the highest depth, or nullptr.
    static Camera* Main(const World& world);
};

} // namespace engine
