// The brick truck, the super worker and the footprints on the first landmark, played
// by the headless runner.
#include "GameRun.h"

#include "buildings/BuildingManagerScript.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "rewards/BoosterManager.h"
#include "workers/CharacterFootManager.h"
#include "workers/EmployeeScript.h"
#include "workers/EmployeeSpawner.h"
#include "workers/SuperEmployeeScript.h"
#include "workers/VehicleScript.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

Helpers::TempObjects& Pile() {
    return BuildingScripts::BuildingManagerScript::Instance->workerGroup[0].tempObjects[0];
}

int PiecesShown(const Helpers::TempObjects& pile) {
    int shown = 0;
    for (const engine::GameObject* piece : pile.bricksStack) {
        shown += piece->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// A game on the first landmark with `workers` workers off the bus.
std::unique_ptr<GameRun> Site(int workers) {
    auto run = std::make_unique<GameRun>();
    if (!run->Start()) {
        return nullptr;
    }
    Managers::GameManager& gm = *GameRun::GM();
    gm.totalMoney = Money(1.0, MoneyPrefix::T);
    for (int i = 1; i < workers; ++i) {
        gm.UpdateEmployeeCount();
    }
    if (!run->Runner().RunUntil(
            [workers] { return Managers::EmployeeSpawner::Instance->employeeCount >= workers; }, 60.0)) {
        return nullptr;
    }
    return run;
}

// Only the super workers work: the crew stands still (and pays nothing) once hidden.
void SendTheCrewHome() {
    for (auto* w : Managers::EmployeeSpawner::Instance->employeeList) {
        w->gameObject().SetActive(false);
    }
}

Helpers::SuperEmployeeScript& SuperWorker() {
    auto& list = Managers::BoosterManager::Instance->_superEmployeesList;
    EXPECT_EQ(list.size(), 1u) << "one super worker for the landmark's one unit";
    return *list.at(0).object->GetComponent<Helpers::SuperEmployeeScript>();
}

// What one placed item pays now; the wallet is left empty.
Money OneItem() {
    Managers::GameManager& gm = *GameRun::GM();
    gm.totalMoney = Money(0.0);
    gm.UpdateMoney();
    Money paid = gm.totalMoney;
    gm.totalMoney = Money(0.0);
    return paid;
}

// A pile running low calls its truck; the truck drives in, lays its load on the pile a
// brick every 0.05 s, refills the pile and drives off; the crew carries on throughout.
TEST(VehicleScenario, ATruckRefillsAPileRunningLowWhileTheCrewKeepsPlacing) {
    auto run = Site(6);
    ASSERT_NE(run, nullptr);
    Helpers::TempObjects& pile = Pile();
    ASSERT_NE(pile.Vehicle, nullptr);
    auto& truck = dynamic_cast<Helpers::VehicleScript&>(*pile.Vehicle);
    const int pieces = static_cast<int>(pile.bricksStack.size());
    ASSERT_TRUE(run->Runner().RunUntil([&] { return truck.gameObject().ActiveSelf(); }, 300.0))
        << "the pile never called its truck";
    EXPECT_GT(pile.brickCount, pieces - BuildingScripts::BuildingManagerScript::pileReserve);
    EXPECT_LT(PiecesShown(pile), pieces);

    const int placedAtCall = GameRun::VisibleItems(0);
    ASSERT_TRUE(run->Runner().RunUntil([&] { return truck._reachToTarget; }, 60.0));
    const double arrived = run->Runner().Session().World().time().time;
    ASSERT_TRUE(run->Runner().RunUntil([&] { return !truck.Unloading(); }, 10.0));
    const double unloaded = run->Runner().Session().World().time().time;
    EXPECT_NEAR(unloaded - arrived, truck.brickList.size() * Helpers::VehicleScript::brickGapSeconds,
                2.0 / 60.0)
        << "one gap per brick before the refill";
    EXPECT_EQ(truck.direction, Direction::Going);
    // Refilled: every piece shown again but what the crew took since.
    EXPECT_GE(PiecesShown(pile), pieces - 3);
    EXPECT_LT(pile.brickCount, 4);
    for (const engine::MeshRenderer* brick : truck.brickList) {
        EXPECT_FALSE(brick->gameObject().ActiveSelf()) << "the load is on the pile now";
    }

    ASSERT_TRUE(run->Runner().RunUntil([&] { return !truck.gameObject().ActiveSelf(); }, 60.0))
        << "the truck never left";
    EXPECT_TRUE(truck.bricks->ActiveSelf()) << "loaded again for its next trip";
    EXPECT_GT(GameRun::VisibleItems(0), placedAtCall) << "nobody waited for the truck";
}

// Once wood work has started the truck brings nothing to lay: it refills on arrival.
TEST(VehicleScenario, AfterWoodWorkStartedATruckRefillsAtOnce) {
    auto run = Site(1);
    ASSERT_NE(run, nullptr);
    GameRun::GM()->bricks[0].isWoodWorkingStart = true;
    auto& truck = dynamic_cast<Helpers::VehicleScript&>(*Pile().Vehicle);
    BuildingScripts::BuildingManagerScript::Instance->NeedMoreBricks(0, 0);
    ASSERT_TRUE(run->Runner().RunUntil([&] { return truck._reachToTarget || truck.direction == Direction::Going; },
                                       60.0));
    run->Runner().RunFor(1.0 / 60.0);
    EXPECT_EQ(truck.direction, Direction::Going);
    EXPECT_EQ(Pile().brickCount, 0);
    for (const engine::MeshRenderer* brick : truck.brickList) {
        EXPECT_TRUE(brick->gameObject().ActiveSelf()) << "no brick left the truck";
    }
}

// The super worker runs in, throws, and every throw pays one item and takes one piece
// of its pile; the reward's end sends it off, back to its end point, hidden.
TEST(VehicleScenario, EachThrowOfTheSuperWorkerPaysOneItem) {
    auto run = Site(1);
    ASSERT_NE(run, nullptr);
    SendTheCrewHome();
    run->Runner().RunFor(5.0); // pieces already in flight land
    Managers::GameManager& gm = *GameRun::GM();
    Helpers::SuperEmployeeScript& super = SuperWorker();
    const Money item = OneItem();
    const Money before = gm.totalMoney;
    ASSERT_EQ(before.value, 0.0);
    const int handedOut = gm.bricks[0].currentBrickIndex;

    gm.GiveSuperWorkerBoosterReward();
    EXPECT_TRUE(super.gameObject().ActiveSelf());
    run->Runner().RunFor(Helpers::SuperEmployeeScript::runSeconds + 0.05);
    EXPECT_TRUE(super._canDropBricks) << "at its stop after a second's run";
    EXPECT_LT(glm::length(super.transform().Position() - super.StopPosition->Position()), 0.01f);
    run->Runner().RunFor(3.0);
    const int throws = super.Throws();
    EXPECT_GT(throws, 20);
    EXPECT_EQ(gm.bricks[0].currentBrickIndex - handedOut, throws) << "one item per throw";
    Money expected = before;
    for (int i = 0; i < throws; ++i) {
        expected = Money::Add(expected, item);
    }
    EXPECT_EQ(gm.totalMoney.moneyPrefix, expected.moneyPrefix);
    EXPECT_DOUBLE_EQ(gm.totalMoney.value, expected.value) << "each throw paid exactly one item";

    run->Runner().RunFor(15.0); // the reward is over
    EXPECT_FALSE(super.gameObject().ActiveSelf());
    EXPECT_LT(glm::length(super.transform().Position() - super.EndPosition->Position()), 0.01f);
    EXPECT_EQ(super._boosterTimer, Helpers::SuperEmployeeScript::throwingSeconds) << "ready for the next time";
}

// With the last items handed out the next throw finds none: the super worker leaves at
// once and the building completes.
TEST(VehicleScenario, TheSuperWorkerStopsWhenTheLandmarkIsComplete) {
    auto run = Site(1);
    ASSERT_NE(run, nullptr);
    SendTheCrewHome();
    run->Runner().RunFor(5.0);
    Managers::GameManager& gm = *GameRun::GM();
    Helpers::SuperEmployeeScript& super = SuperWorker();
    const int left = 6;
    gm.bricks[0].currentBrickIndex = gm.bricks[0].ItemCount() - left;
    gm.GiveSuperWorkerBoosterReward();
    ASSERT_TRUE(run->Runner().RunUntil([&] { return super.Leaving() || !super.gameObject().ActiveSelf(); }, 10.0));
    EXPECT_EQ(super.Throws(), left);
    EXPECT_TRUE(gm.IsBuildingCompleted());
    run->Runner().RunFor(1.5);
    EXPECT_FALSE(super.gameObject().ActiveSelf());
    EXPECT_EQ(super.Throws(), left) << "nothing thrown after the last item";
}

// Every walking character leaves prints from its own ring of six: the prints are made
// with the character and reused, never made while walking.
TEST(VehicleScenario, FootprintsComeFromAFixedRingPerCharacter) {
    auto run = Site(8);
    ASSERT_NE(run, nullptr);
    engine::World& world = run->Runner().Session().World();
    auto prints = [&world] {
        int n = 0;
        for (const engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>(true)) {
            n += r->material == "footprint" && r->gameObject().transform().Parent() == nullptr ? 1 : 0;
        }
        return n;
    };
    const auto feet = world.FindObjectsOfType<Helpers::CharacterFootManager>(true);
    ASSERT_FALSE(feet.empty());
    // The super worker's prints too: it comes once, goes, and comes again.
    GameRun::GM()->GiveSuperWorkerBoosterReward();
    run->Runner().RunFor(3.0);
    const int made = prints();
    int rings = 0;
    for (const Helpers::CharacterFootManager* f : feet) {
        if (f->gameObject().ActiveInHierarchy()) {
            EXPECT_EQ(f->_listOfFootEffects.size(), 6u) << f->gameObject().Name();
            ++rings;
        }
    }
    EXPECT_EQ(rings, 9) << "eight workers and the super worker";
    EXPECT_GE(made, rings * Helpers::CharacterFootManager::footprintCount);
    run->Runner().RunFor(17.0);
    GameRun::GM()->GiveSuperWorkerBoosterReward();
    run->Runner().RunFor(5.0);
    EXPECT_EQ(prints(), made) << "walking, and the super worker coming and going, made no print";

    // The seventh step puts down the first print again.
    Helpers::CharacterFootManager& walker = *Managers::EmployeeSpawner::Instance->employeeList[0]
                                                 ->gameObject()
                                                 .GetComponent<Helpers::CharacterFootManager>();
    ASSERT_EQ(walker._listOfFootEffects.size(), 6u);
    walker._index = 0;
    for (int step = 0; step < 6; ++step) {
        walker.PlaceLeftFoot();
    }
    EXPECT_EQ(walker._index, 0);
    walker.PlaceRightFoot();
    EXPECT_EQ(walker._index, 1);
    const glm::vec3 right = walker.rightTransform->Position();
    EXPECT_LT(glm::length(walker._listOfFootEffects[0]->transform().Position() - right), 0.05f)
        << "the oldest print was picked up";
}

} // namespace
} // namespace scenario
