/*
 * Drives scene changes through a world's scene manager and checks what survives them. Two builder
 * functions stand in for scenes, and each adds a Service, so going from Menu to Game makes a
 * second copy meet the first through the static Instance pointer. TestDriver steps the frames in
 * which a requested load takes effect. The static counters outlive each World, so the test that
 * reads them resets them first.
 */
#include <gtest/gtest.h>

#include "engine/PersistentSingleton.h"
#include "engine/SceneManager.h"
#include "engine/TestDriver.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Service : Behaviour {
    // Shared by the copies in every World of the process, which is why the destructor passes it to
    // ReleaseInstance.
    static inline Service* Instance = nullptr;
    static inline int disabledCount = 0;
    void Awake() override { ClaimPersistentInstance(*this, Instance); }
    void OnDisable() override { ++disabledCount; }
    ~Service() override { ReleaseInstance(*this, Instance); }
};

struct Saver : Behaviour {
    static inline int saves = 0;
    void OnDisable() override { ++saves; }
};

void BuildMenu(World& w) {
    w.CreateObject("Services").AddComponent<Service>();
    w.CreateObject("Menu").AddComponent<Saver>();
}

void BuildGame(World& w) {
    w.CreateObject("Services").AddComponent<Service>(); // the copy authored in this scene too
    w.CreateObject("Game");
}
} // namespace

TEST(Scenes, ChangeKeepsPersistentObjectsAndTheSecondCopyDestroysItself) {
    Service::disabledCount = 0;
    Saver::saves = 0;
    World world;
    world.scenes().Register("Menu", 0, BuildMenu);
    world.scenes().Register("Game", 1, BuildGame);
    TestDriver driver(world);
    driver.LoadScene("Menu");
    Service* first = Service::Instance;
    ASSERT_NE(first, nullptr);

    // The 1 is the number Game was registered under, so this covers loading by index, while the
    // driver loaded Menu by name.
    ASSERT_TRUE(world.scenes().LoadScene(1));
    driver.StepFrames(2);
    EXPECT_EQ(world.scenes().ActiveScene()->Name(), "Game");
    EXPECT_EQ(Saver::saves, 1) << "old scene objects are disabled so their saves run";
    EXPECT_EQ(world.Find("Menu"), nullptr);
    EXPECT_NE(world.Find("Game"), nullptr);
    EXPECT_EQ(Service::Instance, first);
    // BuildGame added a second Service, so a count of 1 means the newcomer is gone within the two
    // frames.
    EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u);
    EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
}

TEST(Scenes, AsyncLoadHoldsActivationUntilAllowed) {
    World world;
    world.scenes().Register("Menu", 0, BuildMenu);
    world.scenes().Register("Game", 1, BuildGame);
    TestDriver driver(world);
    driver.LoadScene("Menu");
    auto op = world.scenes().LoadSceneAsync("Game");
    op->allowSceneActivation = false;
    bool completed = false;
    op->onCompleted = [&] { completed = true; };
    driver.StepFrames(10);
    // Ten frames pass, yet a held load stays at 0.9 and the old scene stays active.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world.scenes().ActiveScene()->Name(), "Menu");
    op->allowSceneActivation = true;
    driver.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(world.scenes().ActiveScene()->Name(), "Game");
}
