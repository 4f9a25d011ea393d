/*
 * Checks two scene helpers in small worlds built by hand: one gives the main camera a viewpoint's
 * pose, the other puts objects under new scaled parents.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "world/CameraPosition.h"
#include "world/ScaleOneScript.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacementHelpers, AViewpointMovesTheMainCameraWhenItsObjectTurnsOn) {
    engine::World world;
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    engine::GameObject& view = world.CreateObject("CameraPosition");
    view.transform().SetPosition({3.0f, 9.0f, -12.0f});
    view.transform().SetLocalEulerAngles({20.0f, 45.0f, 0.0f});
    // Switched off before the component is added, so the step below must leave the camera at the
    // origin.
    view.SetActive(false);
    view.AddComponent<CameraPosition>().cameraPosition = &view.transform();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(camera.transform().Position(), glm::vec3(0.0f));
    view.SetActive(true);
    // No step lies between activation and this check: the camera has to move within SetActive
    // itself.
    EXPECT_NEAR(glm::distance(camera.transform().Position(), glm::vec3(3.0f, 9.0f, -12.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(camera.transform().EulerAngles().y, 45.0f, 1e-3f);
}

TEST(PlacementHelpers, WrappingKeepsEachObjectInPlaceUnderAScaledParent) {
    engine::World world;
    engine::GameObject& site = world.CreateObject("Site");
    engine::GameObject& a = world.CreateObject("PostA", &site);
    engine::GameObject& b = world.CreateObject("PostB", &site);
    a.transform().SetPosition({1.0f, 0.0f, 0.0f});
    b.transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto& tool = world.CreateObject("Tool").AddComponent<ScaleOneScript>();
    tool.objectsToMakeChild = {&a, &b};
    tool.requiredScale = 2.0f;
    tool.Apply();
    // Each wrapper takes its number from the object's place in the list, counted from 1.
    ASSERT_NE(site.transform().Find("Fence_1/PostA"), nullptr);
    ASSERT_NE(site.transform().Find("Fence_2/PostB"), nullptr);
    EXPECT_EQ(site.transform().Find("Fence_2")->LocalScale(), glm::vec3(2.0f));
    // Had the post kept a local z of 5 under a wrapper at the origin with scale 2, it would stand
    // at z = 10.
    EXPECT_NEAR(glm::distance(b.transform().Position(), glm::vec3(0.0f, 0.0f, 5.0f)), 0.0f, 1e-5f);
}

} // namespace
