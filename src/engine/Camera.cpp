/*
 * Converts between world points and screen pixels, and picks a world's main camera. The screen
 * size and the enabled cameras live in one ScreenInfo per world, created by the first call that
 * changes it; the const readers only look it up and manage without it. OnEnable and OnDisable
 * maintain the list that Main searches.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"

namespace engine {

namespace {
struct ScreenInfo : WorldSystem {
    glm::ivec2 size{1080, 1920};
    std::vector<Camera*> cameras; // active and enabled ones
};

ScreenInfo& Screen(World& world) {
    if (auto* s = world.GetSystem<ScreenInfo>()) {
        return *s;
    }
    return world.AddSystem<ScreenInfo>();
}
} // namespace

void Camera::SetScreenSize(World& world, int width, int height) {
    // At least 1 pixel each way, so the aspect ratio never divides by zero.
    Screen(world).size = glm::ivec2(std::max(1, width), std::max(1, height));
}

glm::ivec2 Camera::ScreenSize(const World& world) {
    auto* s = world.GetSystem<ScreenInfo>();
    return s != nullptr ? s->size : glm::ivec2(1080, 1920);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    glm::vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    glm::ivec2 size = ScreenSize(world());
    float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // The NO variant maps depth to -1..1, which is why ScreenPointToRay unprojects at -1 and 1.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::ivec2 size = ScreenSize(world());
    // Maps pixels to -1..1: on a screen 1080 wide, x = 270 gives 2 * 270 / 1080 - 1 = -0.5.
    glm::vec2 ndc(2.0f * screen.x / static_cast<float>(size.x) - 1.0f,
                  2.0f * screen.y / static_cast<float>(size.y) - 1.0f);
    glm::mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    // The inverse projection leaves w different from 1, so both points are divided by it. The ray
    // therefore starts on the near plane, not at the eye.
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return Ray{a, glm::normalize(b - a)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& p) const {
    glm::ivec2 size = ScreenSize(world());
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(p, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // The third value is clip.w, the distance along the camera's forward axis in world units, not
    // a 0..1 depth; InView compares it with nearClip.
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(size.x), (ndc.y + 1.0f) * 0.5f * static_cast<float>(size.y),
            clip.w};
}

bool Camera::InView(const glm::vec3& p, float marginPixels) const {
    const glm::vec3 s = WorldToScreenPoint(p);
    const glm::vec2 size(ScreenSize(world()));
    // The depth test is needed because w is negative behind the camera, and dividing by it can
    // mirror such a point back onto the screen.
    return s.z > nearClip && s.x >= -marginPixels && s.y >= -marginPixels && s.x <= size.x + marginPixels &&
           s.y <= size.y + marginPixels;
}

void Camera::OnEnable() { Screen(world()).cameras.push_back(this); }

void Camera::OnDisable() {
    auto& list = Screen(world()).cameras;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Camera::Main(const World& world) {
    auto* s = world.GetSystem<ScreenInfo>();
    if (s == nullptr) {
        return nullptr;
    }
    Camera* best = nullptr;
    for (Camera* c : s->cameras) {
        // The strict comparison lets the camera enabled first win among equal depths.
        if (best == nullptr || c->depth > best->depth) {
            best = c;
        }
    }
    return best;
}

} // namespace engine
