/*
 * Fills a world with fixed objects for the frontend tests: first the 3D scene, then, if a test
 * wants it, a HUD on a canvas of its own. The two builders do not depend on one another, but both
 * create new objects on each call, so a second call on the same world doubles them. Positions,
 * colours and counts here are relied on by the window tests, which sample pixels, count drawn
 * instances and click on the buttons. Change a number here and those expectations have to be
 * checked again.
 */
#include "frontend/FrontendScene.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/RenderSettings.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "frontend/MeshBuilder.h"

namespace frontend::test {

std::vector<engine::GameObject*> BuildTestScene(engine::World& world) {
    // Added only when missing, so a world that already has its render settings keeps them.
    if (world.GetSystem<engine::RenderSettings>() == nullptr) {
        world.AddSystem<engine::RenderSettings>();
    }
    auto& camera = world.CreateObject("Main Camera");
    // The camera stands on the negative z side and looks towards the tower at z = 0, so objects
    // with a small negative z are in front of the bricks.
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
            // Odd rows shift by half a unit to give a brick bond: x = -3, y = 1 lands at (-2.65,
            // 1.1). Ten rows of seven make the 70 bricks that the instance count expects.
            brick.transform().SetLocalPosition(
                {static_cast<float>(x) * 1.05f + (y % 2) * 0.5f, 0.5f + y * 0.6f, 0.0f});
            brick.transform().SetLocalScale({1.0f, 0.55f, 1.0f});
            auto& r = brick.AddComponent<engine::MeshRenderer>();
            r.material = "brick";
            // Only the top row, y = 9, is yellow and glows.
            r.color = y == 9 ? glm::vec4(1.0f, 0.8f, 0.2f, 1.0f) : glm::vec4(0.75f, 0.32f, 0.22f, 1.0f);
            r.emission = y == 9 ? 0.5f : 0.0f;
        }
    }
    // Placed bricks are hidden until a worker lays them: these must not show.
    auto& hidden = world.CreateObject("Unplaced", &tower);
    // Sits above the top row, whose centre is at 5.9, and is magenta, so it would be easy to
    // notice if an inactive object were drawn.
    hidden.transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
    hidden.AddComponent<engine::MeshRenderer>().color = {1.0f, 0.0f, 1.0f, 1.0f};
    hidden.SetActive(false);

    std::vector<engine::GameObject*> workers;
    for (int i = 0; i < 4; ++i) {
        auto& w = world.CreateObject("Worker");
        // The workers stand at x = -4, -1.5, 1 and 3.5, on the camera's side of the tower.
        w.transform().SetPosition({-4.0f + i * 2.5f, 0.0f, -4.0f});
        w.transform().SetLocalScale(glm::vec3(1.6f));
        auto& r = w.AddComponent<engine::MeshRenderer>();
        r.mesh = frontend::GameModels::Get().worker;
        r.material = "worker";
        r.color = {0.1f, 0.45f, 0.9f, 1.0f};
        auto& a = w.AddComponent<engine::Animator>();
        // Workers 0 and 2 get the simple walk, worker 1 the walk with an object, and worker 3
        // neither, so the scene mixes animator states.
        a.SetBool(frontend::GameModels::simpleWalk, i % 2 == 0);
        a.SetBool(frontend::GameModels::walkWithObject, i == 1);
        if (i == 1) {
            auto& brick = world.CreateObject("brickObject", &w);
            brick.transform().SetLocalPosition({0.0f, 0.72f, 0.3f});
            brick.transform().SetLocalScale({0.35f, 0.18f, 0.2f});
            auto& br = brick.AddComponent<engine::MeshRenderer>();
            // Uses the tower's material on purpose: the brick batch still has one member when the
            // tower is hidden.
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

namespace {
// Adds the rect and sets both anchors before the position. Equal anchors pin a box of the given
// size to one point; anchors apart stretch it with the parent, and the size is then added to that
// stretch.
engine::RectTransform& Rect(engine::GameObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                            glm::vec2 position = glm::vec2(0.0f)) {
    auto& r = o.AddComponent<engine::RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = size;
    r.SetAnchoredPosition(position);
    return r;
}

engine::Text& Label(engine::World& world, engine::GameObject& parent, const char* text, int size) {
    auto& o = world.CreateObject("Text", &parent);
    // Anchors from 0 to 1 with no extra size make the text cover its whole parent.
    Rect(o, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f));
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = true;
    return t;
}
} // namespace

TestHud BuildTestHud(engine::World& world) {
    TestHud hud;
    auto& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    hud.canvas = &canvas;

    auto& bar = world.CreateObject("TopBar", &canvas);
    // Full width and 150 high. Moving it down by 75, half its height, brings its upper edge level
    // with the top of the canvas.
    Rect(bar, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 150.0f}, {0.0f, -75.0f});
    bar.AddComponent<engine::Image>().color = {0.1f, 0.12f, 0.2f, 0.85f};
    Label(world, bar, "$ 12.5K", 80).color = {1.0f, 0.85f, 0.2f, 1.0f};

    auto& level = world.CreateObject("LevelBar", &canvas);
    Rect(level, {0.5f, 1.0f}, {0.5f, 1.0f}, {800.0f, 50.0f}, {0.0f, -200.0f});
    auto& fill = level.AddComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.SetFillAmount(0.5f);
    fill.color = {0.3f, 0.85f, 0.4f, 1.0f};
    // The level bar is only for show, so it does not take part in pointer hits.
    fill.raycastTarget = false;

    auto& slider = world.CreateObject("Volume", &canvas);
    Rect(slider, {0.5f, 1.0f}, {0.5f, 1.0f}, {600.0f, 60.0f}, {0.0f, -300.0f});
    slider.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.25f, 0.8f};
    slider.AddComponent<engine::Slider>().SetValue(0.7f);

    auto& panel = world.CreateObject("Panel", &canvas);
    Rect(panel, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 360.0f}, {0.0f, 180.0f});
    panel.AddComponent<engine::Image>().color = {0.95f, 0.95f, 1.0f, 0.9f};
    hud.panel = &panel;

    auto& upgrade = world.CreateObject("UpgradeButton", &panel);
    // At 420 wide and 240 off centre, this button spans -450 to -30 and the locked one 30 to 450,
    // which leaves 60 units of bare panel between them.
    Rect(upgrade, {0.5f, 0.5f}, {0.5f, 0.5f}, {420.0f, 200.0f}, {-240.0f, 0.0f});
    upgrade.AddComponent<engine::Image>().color = {0.2f, 0.7f, 0.25f, 1.0f};
    hud.upgrade = &upgrade.AddComponent<engine::Button>();
    // The listener holds its own shared pointer to the counter, so it stays valid after the local
    // hud is returned, and the caller's copy sees the same number.
    hud.upgrade->onClick.AddListener([clicks = hud.clicks] { ++*clicks; });
    Label(world, upgrade, "Upgrade", 64);

    auto& off = world.CreateObject("LockedButton", &panel);
    Rect(off, {0.5f, 0.5f}, {0.5f, 0.5f}, {420.0f, 200.0f}, {240.0f, 0.0f});
    off.AddComponent<engine::Image>().color = {0.9f, 0.3f, 0.2f, 1.0f};
    hud.disabled = &off.AddComponent<engine::Button>();
    hud.disabled->interactable = false;
    Label(world, off, "Locked", 64);
    return hud;
}

} // namespace frontend::test
