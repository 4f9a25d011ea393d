/*
 * Finds where on the screen a world object can be tapped, and plays the tap as pointer input.
 * PointFor feeds no input: it goes from path to collider to screen point, then checks that neither
 * UI nor another collider is in the way. Start and Step send the press and the release in separate
 * frames, with the phase as their shared state.
 */
#include "app/WorldTap.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

namespace app {

namespace {
// "Canvas/Panel/Button", as scripts name objects.
std::string PathOf(const engine::GameObject& o) {
    std::string path = o.Name();
    // Built from the leaf upwards: "Button", then "Panel/Button", then "Canvas/Panel/Button".
    for (const engine::Transform* t = o.transform().Parent(); t != nullptr; t = t->Parent()) {
        path = t->gameObject().Name() + "/" + path;
    }
    return path;
}
} // namespace

std::optional<glm::vec2> WorldTap::PointFor(engine::World& world, const std::string& path, std::string& why) {
    engine::GameObject* target = world.Find(path);
    if (target == nullptr) {
        why = "no active object " + path;
        return std::nullopt;
    }
    const engine::Collider* box = target->GetComponentInChildren<engine::Collider>();
    if (box == nullptr || !box->IsActiveAndEnabled()) {
        why = path + " has no tap box";
        return std::nullopt;
    }
    engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) {
        why = "no camera to tap through";
        return std::nullopt;
    }
    const glm::vec3 centre = box->WorldShape().center;
    const glm::vec3 onScreen = camera->WorldToScreenPoint(centre);
    const glm::ivec2 size = engine::Camera::ScreenSize(world);
    const glm::vec2 at(onScreen.x, onScreen.y);
    // A point behind the camera can still project to x and y within the screen, hence the depth
    // test. The far edges are exclusive: at a width of 800, x = 799.5 passes and x = 800 does not.
    if (onScreen.z <= 0.0f || at.x < 0.0f || at.y < 0.0f || at.x >= static_cast<float>(size.x) ||
        at.y >= static_cast<float>(size.y)) {
        why = path + " is not on the screen";
        return std::nullopt;
    }
    if (const engine::GameObject* ui = engine::UiLayout::RaycastTarget(world, at)) {
        why = path + " is behind " + PathOf(*ui) + " on the screen";
        return std::nullopt;
    }
    const auto hit = engine::Physics::Of(world).Raycast(camera->ScreenPointToRay(at), camera->farClip);
    // The collider may sit on a child of the target, so a hit on a descendant counts as the target
    // too.
    if (!hit || hit->gameObject == nullptr ||
        (hit->gameObject != target && !hit->gameObject->transform().IsChildOf(target->transform()))) {
        why = path + " is hidden behind " + (hit && hit->gameObject ? PathOf(*hit->gameObject) : "nothing");
        return std::nullopt;
    }
    return at;
}

void WorldTap::Start(engine::World& world, const glm::vec2& at) {
    _at = at;
    engine::Input::Of(world).FeedPointerMove(at);
    engine::Input::Of(world).FeedPointer(at, true);
    _phase = Phase::Pressed;
}

void WorldTap::Step(engine::World& world) {
    switch (_phase) {
    // Start leaves Pressed, the first Step sends the release, the second goes idle. Busy therefore
    // stays true through the frame that handles the release.
    case Phase::Pressed:
        engine::Input::Of(world).FeedPointer(_at, false);
        _phase = Phase::Released;
        break;
    case Phase::Released:
        _phase = Phase::Idle;
        break;
    case Phase::Idle:
        break;
    }
}

} // namespace app
