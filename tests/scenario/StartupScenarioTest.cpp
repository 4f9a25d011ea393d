/*
 * Launches the whole game without a display in a temporary data directory and checks what a player
 * would meet: the consent pop-up, the loading delay, the low-memory response, camera turning and
 * tap boosts. Each test builds a Startup, calls Start, then moves simulated time forward with
 * RunFor or RunUntil before looking at the result. Input arrives either as pointer and key events,
 * which need frames to take effect, or as direct button clicks. Results are read from the live
 * world and from singletons such as SDKBundleManager::Instance and GameManager::Instance, so those
 * reads belong after a successful Start.
 */
#include "ads/GDPRController.h"
#include "ads/GDPRIntegration.h"
#include "ads/GDPRManager.h"
#include "ads/MediationAdsHandler.h"
#include "ads/SDKBundleManager.h"
#include "app/HeadlessRunner.h"
#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "ui/GamePlayGui.h"
#include "engine/Device.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"
#include "engine/Input.h"
#include "engine/Key.h"
#include "world/LoadScene.h"
#include "world/RotateAround.h"
#include "world/MemoryManager.h"

#include <gtest/gtest.h>

namespace {

using SDKBundle::SDKBundleManager;

// Owns the runner for one test. The runner is public so a test can drive time itself, or replace
// it before Start when it needs other settings. World() asks the runner's session on every call
// instead of keeping a reference, so it also works after a relaunch.
class Startup {
public:
    // `tutorialDone`: a player past the tutorial, whose panels hold the pop-up slot.
    Startup(const std::filesystem::path& dir, const std::string& region, bool tutorialDone = false) {
        app::HeadlessRunner::Settings s;
        s.dataDir = dir;
        s.region = region;
        // For a new player the key is left out altogether, not stored as 0.
        if (tutorialDone) {
            s.prefs["tutorial"] = engine::PrefValue(1);
        }
        runner = std::make_unique<app::HeadlessRunner>(s);
    }
    // The error text is dropped here, so a failed launch shows up just as false.
    bool Start() {
        std::string error;
        return runner->Start(error);
    }
    engine::World& World() { return runner->Session().World(); }
    std::string Scene() { return World().scenes().ActiveScene()->Name(); }
    // A press and release of the pointer at the middle of the object, as a player taps.
    bool Press(const std::string& path) {
        engine::GameObject* o = World().Find(path);
        // A missing object and one without a screen rectangle end the same way: nothing is fed to
        // the input and the caller gets false.
        const auto rect = o != nullptr ? engine::UiLayout::ScreenRect(*o) : std::nullopt;
        if (!rect) {
            return false;
        }
        auto& input = engine::Input::Of(World());
        // Press and release each get their own frame; fed together, the game would have no frame
        // in which the pointer is down. Both use the rectangle measured before the press, so a
        // button that moves when pressed doesn't shift the release point.
        input.FeedPointer(rect->Center(), true);
        runner->RunFor(1.0 / 60.0);
        input.FeedPointer(rect->Center(), false);
        runner->RunFor(1.0 / 60.0);
        return true;
    }
    // Calls the button directly, without pointer or hit testing. False means either that the
    // button refused or that the path found no button, so an expected refusal says more when the
    // same path is also used successfully, as ValidateButton is below.
    bool Click(const std::string& path) {
        engine::GameObject* o = World().Find(path);
        auto* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    std::unique_ptr<app::HeadlessRunner> runner;
};

constexpr const char* kPopup = "GDPRCanvas/Popup/";

TEST(StartupScenario, AConsentRegionWaitsForThePopupAndOnlyBothSwitchesValidate) {
    // Declared before the Startup so that it is destroyed after it: the runner is gone before its
    // data directory goes.
    testsupport::TempDir dir;
    Startup s(dir.Path(), "GB");
    ASSERT_TRUE(s.Start());
    // Ten seconds is well beyond the roughly four seconds a normal launch takes, so still being in
    // FirstScene means the pop-up is holding the game.
    s.runner->RunFor(10.0);
    EXPECT_EQ(s.Scene(), "FirstScene") << "the game waits for the answer";
    ASSERT_NE(s.World().Find("GDPRCanvas"), nullptr);
    EXPECT_FALSE(SDKBundleManager::Instance->adsManager->Granted()) << "no consent, no ads consent";
    auto* controller = s.World().Find("GDPRCanvas")->GetComponent<SDKBundle::GDPRController>();
    ASSERT_NE(controller, nullptr);

    // Refused with both switches off. The warning raised by a refusal is checked after the next
    // one, and turning on the second switch must clear it.
    EXPECT_FALSE(s.Click(std::string(kPopup) + "ValidateButton"));
    ASSERT_TRUE(s.Click(std::string(kPopup) + "ConfirmSwitch"));
    EXPECT_FALSE(s.Click(std::string(kPopup) + "ValidateButton")) << "one switch is not enough";
    EXPECT_GT(controller->warningText->color.a, 0.5f);
    ASSERT_TRUE(s.Click(std::string(kPopup) + "ConsentSwitch"));
    EXPECT_EQ(controller->warningText->color.a, 0.0f);
    // A second click turns the switch off again while ConsentSwitch stays on, which shows that
    // validation looks at the current positions, not at whether each switch was ever touched.
    ASSERT_TRUE(s.Click(std::string(kPopup) + "ConfirmSwitch"));
    EXPECT_FALSE(s.Click(std::string(kPopup) + "ValidateButton")) << "switched off again";
    // The last two by the pointer: the rows and the button take taps where they are drawn.
    ASSERT_TRUE(s.Press(std::string(kPopup) + "ConfirmSwitch"));
    EXPECT_EQ(controller->confirmSlider->Value(), 1.0f);
    ASSERT_TRUE(s.Press(std::string(kPopup) + "ValidateButton"));

    ASSERT_TRUE(s.runner->RunUntil([&] { return s.Scene() == "Main Scene"; }, 10.0));
    EXPECT_TRUE(SDKBundleManager::Instance->adsManager->Granted());
    // Acceptance is recorded twice, once under the SDK's key and once as the game's own flag. The
    // stored-agreement test below shows that the first alone doesn't stop the question.
    EXPECT_EQ(DataManager::Store().GetInt("sdkbundle_gdpr_agreement"), 1);
    EXPECT_EQ(Preferences::Instance().Gdpr_accepted(), 1);

    // Stored acceptance: the next launch goes straight on.
    std::string error;
    ASSERT_TRUE(s.runner->Relaunch(0.0, error)) << error;
    EXPECT_EQ(s.Scene(), "Main Scene");
}

TEST(StartupScenario, OutsideTheRegionsTheGameStartsAtOnceWithConsentGranted) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "US");
    ASSERT_TRUE(s.Start());
    EXPECT_EQ(s.Scene(), "Main Scene");
    EXPECT_EQ(s.World().Find("GDPRCanvas"), nullptr);
    EXPECT_TRUE(SDKBundleManager::Instance->adsManager->Granted());
    // Granted() is also true after an acceptance, so the state is what tells a player outside the
    // regions from one who agreed.
    EXPECT_EQ(SDKBundleManager::Instance->gdprManager->userState, SDKBundle::GDPRState::NOTCONCERNED);
}

TEST(StartupScenario, AStoredAgreementWithoutTheGameFlagStartsTheServicesButAsksAgain) {
    testsupport::TempDir dir;
    {
        // The inner block releases this store before the runner launches on the same directory,
        // and the flush is asserted so that the launch finds the value written.
        auto store = engine::PreferenceStore::Open(dir / "preferences.db");
        store->SetInt("sdkbundle_gdpr_agreement", 1);
        ASSERT_TRUE(store->Flush());
    }
    Startup s(dir.Path(), "DE");
    ASSERT_TRUE(s.Start());
    EXPECT_TRUE(SDKBundleManager::Instance->adsManager->Granted());
    EXPECT_NE(s.World().Find("GDPRCanvas"), nullptr);
}

TEST(StartupScenario, WithConsentNotAskedFirstTheServicesStartAtOnceWhileTheGateStillAsks) {
    testsupport::TempDir dir;
    app::HeadlessRunner::Settings settings;
    settings.dataDir = dir.Path();
    settings.region = "UK";
    settings.startup.askConsent = false;
    Startup s(dir.Path(), "UK");
    // The constructor has no parameter for askConsent, so its runner is swapped for one with these
    // settings. This must happen before Start.
    s.runner = std::make_unique<app::HeadlessRunner>(settings);
    ASSERT_TRUE(s.Start());
    EXPECT_TRUE(SDKBundleManager::Instance->adsManager->Granted());
    EXPECT_FALSE(SDKBundleManager::Instance->shouldShowGDPR);
    EXPECT_NE(s.World().Find("GDPRCanvas"), nullptr);
}

TEST(StartupScenario, APlayerWhoDeclinesClosesTheGameCleanly) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "FR");
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.Click(std::string(kPopup) + "QuitButton"));
    // Long enough for a normal launch to have reached the main scene, so staying in FirstScene
    // shows that declining stopped it.
    s.runner->RunFor(5.0);
    EXPECT_TRUE(s.World().QuitRequested());
    EXPECT_EQ(s.Scene(), "FirstScene");
    EXPECT_EQ(Preferences::Instance().Gdpr_accepted(), 0);
}

TEST(StartupScenario, TheLoaderNeverOpensTheGameBeforeFourSecondsAfterTheSettings) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "US");
    ASSERT_TRUE(s.Start());
    // The runner stepped through the launch frame by frame; the settings were in at once.
    const app::RunReport r = s.runner->Report();
    // The lower bound is the rule itself; the upper one leaves 0.2 s for frame steps and the scene
    // change.
    EXPECT_GE(r.launchToGameScene, 4.0);
    EXPECT_LT(r.launchToGameScene, 4.2);

    // And by hand: a loader whose settings arrive late waits for them, then 4 s more.
    LoadScene::abLoaded = false;
    auto& loader = s.World().CreateObject("LateLoader").AddComponent<LoadScene>();
    loader.gamePlayScene = "Main Scene";
    s.runner->RunFor(3.0);
    EXPECT_EQ(loader.Operation(), nullptr);
    LoadScene::abLoaded = true;
    // Counted from the flag being set, the checks fall at 2.1 s (loading but held), 3.9 s (still
    // held) and 4.2 s (opened), on either side of the 4 s limit.
    s.runner->RunFor(2.1);
    ASSERT_NE(loader.Operation(), nullptr);
    EXPECT_FALSE(loader.Operation()->allowSceneActivation) << "held back until 4 s";
    s.runner->RunFor(1.8);
    const auto operation = loader.Operation(); // the loader goes with its scene
    EXPECT_FALSE(operation->allowSceneActivation);
    s.runner->RunFor(0.3);
    EXPECT_TRUE(operation->IsDone()) << "the game scene opened again";
}

TEST(StartupScenario, LowMemorySavesAndLowersTheQualityOneStep) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "US");
    ASSERT_TRUE(s.Start());
    s.runner->RunFor(2.0);
    engine::Device& device = *Managers::GameManager::device;
    const int before = device.Quality().Level();
    device.RaiseLowMemory();
    EXPECT_EQ(device.Quality().Level(), before - 1);
    EXPECT_EQ(MemoryManager::Instance->Handled(), 1);
    // A resident size over the setting raises the warning by itself.
    MemoryManager::Instance->residentLimitBytes = 1;
    MemoryManager::Instance->residentBytes = [] { return std::size_t{2}; };
    s.runner->RunFor(6.0);
    EXPECT_EQ(device.Quality().Level(), before - 2);
}

TEST(CameraScenario, HoldingTheLeftArrowTurnsTheViewToEightDegreesAndNoFurther) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "US", true); // an open panel holds the view still
    ASSERT_TRUE(s.Start());
    auto* turntable = s.World().FindObjectOfType<RotateAround>();
    ASSERT_NE(turntable, nullptr);
    ASSERT_TRUE(s.runner->RunUntil([&] { return turntable->Ready(); }, 10.0));
    // Both limits are measured from this resting angle, so it is read once the turntable is ready
    // and before a key goes down.
    const float start = turntable->PivotAngle();
    auto& input = engine::Input::Of(s.World());
    input.FeedKey(engine::Key::LeftArrow, true);
    s.runner->RunFor(1.0);
    EXPECT_GT(turntable->PivotAngle(), start + 4.0f) << "it turns";
    s.runner->RunFor(4.0);
    EXPECT_NEAR(turntable->PivotAngle(), start + 8.0f, 0.05f);
    // Left is released first so that the two keys are not held together.
    input.FeedKey(engine::Key::LeftArrow, false);
    input.FeedKey(engine::Key::RightArrow, true);
    // The view has to cover 38 degrees, from +8 to -30, so five seconds is enough only if it
    // averages at least 7.6 degrees per second.
    s.runner->RunFor(5.0);
    EXPECT_NEAR(turntable->PivotAngle(), start - 30.0f, 0.05f) << "30 degrees the other way";
}

} // namespace

namespace {

// Presses and releases the pointer on the landmark's tap volume, one frame each.
void TapTheLandmark(Startup& s) {
    auto* gm = Managers::GameManager::Instance;
    engine::Transform* volume = gm->_building->transform().Find("TapVolume");
    // A failed ASSERT leaves just this helper, not the test that called it, which is also why the
    // helper returns void.
    ASSERT_NE(volume, nullptr);
    // Projected afresh for each tap, so the pointer lands on the volume wherever the camera is
    // now; the depth in p.z is not needed.
    const glm::vec3 p = engine::Camera::Main(s.World())->WorldToScreenPoint(volume->Position());
    auto& input = engine::Input::Of(s.World());
    input.FeedPointer({p.x, p.y}, true);
    s.runner->RunFor(1.0 / 60.0);
    input.FeedPointer({p.x, p.y}, false);
    s.runner->RunFor(1.0 / 60.0);
}

TEST(CameraScenario, TwoTapsKeepTheDoubleSpeedUntilFourTenthsOfASecondPastTheSecond) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "US");
    ASSERT_TRUE(s.Start());
    auto* gm = Managers::GameManager::Instance;
    ASSERT_TRUE(s.runner->RunUntil([&] { return gm->flagDownloaded; }, 10.0));
    s.runner->RunFor(0.5);
    ASSERT_EQ(gm->boostFactor, 1.0f);
    TapTheLandmark(s); // t = 0 (two frames)
    EXPECT_EQ(gm->boostFactor, 2.0f);
    EXPECT_TRUE(gm->IsTap);
    // A tap itself takes two frames, about 0.033 s, which is taken off each wait. The second tap
    // then starts at 0.3 s and its boost lasts to about 0.7 s, so 0.65 s is inside it and 0.75 s
    // is past it.
    s.runner->RunFor(0.3 - 2.0 / 60.0);
    TapTheLandmark(s); // t = 0.3
    s.runner->RunFor(0.35 - 2.0 / 60.0); // t = 0.65: past the first tap's 0.4 s
    EXPECT_EQ(gm->boostFactor, 2.0f) << "the second tap extended it";
    s.runner->RunFor(0.1); // t = 0.75: 0.45 s after the second tap
    EXPECT_EQ(gm->boostFactor, 1.0f);
    EXPECT_FALSE(gm->IsTap);
}

TEST(CameraScenario, ATapUnderAPopUpDoesNotSpeedUpButStillShowsItsEffect) {
    testsupport::TempDir dir;
    Startup s(dir.Path(), "US");
    ASSERT_TRUE(s.Start());
    auto* gm = Managers::GameManager::Instance;
    ASSERT_TRUE(s.runner->RunUntil([&] { return gm->flagDownloaded; }, 10.0));
    // Sets the flag directly to act as an open pop-up, without opening a panel.
    UiScripts::GamePlayGui::Instance->IsStackEmpty = false;
    // Feedback may already hold entries from the launch, so the test compares its size before and
    // after the tap instead of expecting zero.
    const std::size_t vibrations = Managers::GameManager::device->Feedback().size();
    TapTheLandmark(s);
    EXPECT_EQ(gm->boostFactor, 1.0f);
    EXPECT_EQ(Managers::GameManager::device->Feedback().size(), vibrations);
    engine::GameObject* effect = s.World().Find("TapEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

} // namespace
