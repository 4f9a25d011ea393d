#include "frontend/FrontendScene.h"

#include "engine/Animator.h"
#include "engine/AnimatorParams.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSettings.h"
#include "engine/TextMesh.h"
#include "engine/World.h"

namespace frontend::test {

std::vector<engine::GameObject*> BuildTestScene(engine::World& world) {
    if (world.GetSystem<engine::RenderSettings>() == nullptr) {
        world.AddSystem<engine::RenderSettings>();
    }
    auto& camera = world.CreateObject("Main Camera");
    camera.transform().SetPosition({0.0f, 9.0f, -22.0f});
    camera.transform().LookAt({0.0f, 4.0f, 0.0f});
    camera.AddComponent<engine::Camera>();

    auto& light = world.CreateObject("Directional light");
    light.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    light.AddComponent<engine::Light>();

    auto& tower = world.CreateObject("Tower");
    for (int y = 0; y < 10; ++y) {
        for (int x = -3; x <= 3; ++x) {
            auto& brick = world.CreateObject("Brick", &tower);
            brick.transform().SetLocalPosition({static_cast<float>(x) * 1.05f + (y % 2) * 0.5f, 0.5f + y * 0.6f, 0.0f});
            brick.transform().SetLocalScale({1.0f, 0.55f, 1.0f});
            auto& r = brick.AddComponent<engine::MeshRenderer>();
            r.material = "brick";
            r.color = y == 9 ? glm::vec4(1.0f, 0.8f, 0.2f, 1.0f) : glm::vec4(0.75f, 0.32f, 0.22f, 1.0f);
            r.emission = y == 9 ? 0.5f : 0.0f;
        }
    }
    // Placed bricks are hidden until a worker lays them: these must not show.
    auto& hidden = world.CreateObject("Unplaced", &tower);
    hidden.transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
    hidden.AddComponent<engine::MeshRenderer>().color = {1.0f, 0.0f, 1.0f, 1.0f};
    hidden.SetActive(false);

    std::vector<engine::GameObject*> workers;
    for (int i = 0; i < 4; ++i) {
        auto& w = world.CreateObject("Worker");
        w.transform().SetPosition({-4.0f + i * 2.5f, 0.0f, -4.0f});
        w.transform().SetLocalScale(glm::vec3(1.6f));
        auto& r = w.AddComponent<engine::MeshRenderer>();
        r.mesh = engine::MeshKind::Worker;
        r.material = "worker";
        r.color = {0.1f, 0.45f, 0.9f, 1.0f};
        auto& a = w.AddComponent<engine::Animator>();
        a.SetBool(engine::AnimatorParams::SimpleWalk, i % 2 == 0);
        a.SetBool(engine::AnimatorParams::WalkWithObject, i == 1);
        if (i == 1) {
            auto& brick = world.CreateObject("brickObject", &w);
            brick.transform().SetLocalPosition({0.0f, 0.72f, 0.3f});
            brick.transform().SetLocalScale({0.35f, 0.18f, 0.2f});
            auto& br = brick.AddComponent<engine::MeshRenderer>();
            br.material = "brick";
            br.color = {0.75f, 0.32f, 0.22f, 1.0f};
        }
        workers.push_back(&w);
    }
    auto& sparkle = world.CreateObject("Sparkle");
    sparkle.transform().SetPosition({0.0f, 6.5f, -1.0f});
    auto& ps = sparkle.AddComponent<engine::ParticleSystem>();
    ps.loop = true;
    ps.count = 30;
    ps.Play(0.0);

    auto& label = world.CreateObject("Popup");
    label.transform().SetPosition({0.0f, 8.5f, -1.0f});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.text = "+$12.5K";
    text.size = 1.0f;
    text.color = {1.0f, 0.9f, 0.3f, 1.0f};
    return workers;
}

} // namespace frontend::test
