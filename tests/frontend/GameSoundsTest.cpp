/*
 * Plays the real game session frame by frame and checks which clips the mixer starts, how loud its
 * buses are and which vibrations are requested. The fixture launches a session, waits for the
 * sound manager to appear and then moves world, pump and output forward together. Tests trigger a
 * sound or a setting, run at least one frame so that it reaches the output, and then read the
 * counters. The game's singletons belong to the running session, so they have to be fetched again
 * after a relaunch.
 */
#include "app/GameSession.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "frontend/AudioOutput.h"
#include "frontend/AudioPump.h"
#include "frontend/Rumble.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"
#include "ui/PlayerSettings.h"
#include "ui/SoundManager.h"
#include "rewards/FortuneWheelManager.h"
#include "ui/GamePlayGui.h"
#include "engine/GameObject.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace frontend {
namespace {

// The game scene's sounds, voiced by the frontend's mixer in a sink that runs on
// the game clock (what --audio-dump uses), so every start can be counted.
class GameSounds : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }

    // Serves both the first start and a relaunch. The output and the pump are replaced, so start
    // counts begin at zero and nothing the old pump remembered carries over.
    void Launch() {
        std::string error;
        ASSERT_TRUE(session.Open(data.Path(), error)) << error;
        out = std::make_unique<AudioOutput>();
        out->OpenSink();
        pump = AudioPump{};
        // Gives up after 600 frames, 10 s of game time, so a scene that never loads fails the
        // assertion below instead of hanging.
        for (int i = 0; i < 60 * 10 && SoundManager::Instance == nullptr; ++i) {
            Frames(1); // past the loading screen
        }
        ASSERT_NE(SoundManager::Instance, nullptr);
        Frames(2);
    }
    void Relaunch() {
        // The old session is closed before the same directory is opened again; the directory
        // itself stays, which is how saved settings reach the new session.
        session.Close();
        Launch();
    }
    // The order matters: the step raises the sounds, the pump hands them to the output, and only
    // then does the output's clock move. A sound asked for before Frames(1) can therefore be
    // counted right after it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            session.World().Step(1.0f / 60.0f);
            pump.Pump(session.World(), *out);
            out->Advance(1.0 / 60.0);
        }
    }

    // Declared first and so destroyed last: the directory outlives the session that uses it.
    testsupport::TempDir data;
    app::GameSession session;
    std::unique_ptr<AudioOutput> out;
    AudioPump pump;
};

TEST_F(GameSounds, EachEventPlaysItsClipOnce) {
    SoundManager& sounds = *SoundManager::Instance;
    EXPECT_EQ(out->Starts("music"), 1u) << "the background loop starts with the scene";
    const std::vector<std::pair<const char*, std::function<void()>>> events = {
        {"coin", [&] { sounds.PlayMoneySound(); }},
        {"upgrade", [&] { sounds.PlayButtonCloseSound(); }},
        {"level-up", [&] { sounds.PlayLevelUpSound(); }},
        {"place-brick", [&] { sounds.PlayPlaceSound(SoundManager::Material::Brick); }},
        {"place-wood", [&] { sounds.PlayPlaceSound(SoundManager::Material::Wood); }},
        {"place-glass", [&] { sounds.PlayPlaceSound(SoundManager::Material::Glass); }},
        {"panel-open", [&] { sounds.PlayPanelSound(true); }},
        {"panel-close", [&] { sounds.PlayPanelSound(false); }},
        {"bonus", [&] { sounds.PlayBonusLandingSound(); }},
        {"wheel-tick", [&] { sounds.PlayWheelTickSound(); }},
        {"wheel-win", [&] { sounds.PlayWheelWinSound(); }},
        {"click", [&] { sounds.PlayTapSound(); }},
    };
    for (const auto& [clip, play] : events) {
        Frames(6); // the place sounds of one material are at least 0.05 s apart
        // Compared as a difference, since the game keeps running and may have started this clip
        // already.
        const std::size_t before = out->Starts(clip);
        play();
        Frames(1);
        EXPECT_EQ(out->Starts(clip), before + 1) << clip;
    }
    EXPECT_EQ(out->Starts("music"), 1u) << "the loop is never restarted";
}

TEST_F(GameSounds, TheCrewsPlacedBricksAreHeard) {
    // 3600 frames at 1/60 s, one minute of game time. Nothing is triggered by hand; the sound has
    // to come from the workers.
    Frames(60 * 60);
    EXPECT_GT(out->Starts("place-brick"), 0u) << "a minute of play placed no brick that was heard";
}

TEST_F(GameSounds, LosingFocusMutesAndGainingItRestores) {
    session.World().SendApplicationFocus(false);
    Frames(1);
    EXPECT_EQ(out->MasterVolume(), 0.0f);
    session.World().SendApplicationFocus(true);
    Frames(1);
    EXPECT_EQ(out->MasterVolume(), 1.0f);

    // Settings are changed on a copy and take effect through Apply.
    PlayerSettings keepPlaying = SoundManager::Instance->Settings();
    keepPlaying.muteOnFocusLoss = false;
    SoundManager::Instance->Apply(keepPlaying);
    session.World().SendApplicationFocus(false);
    Frames(1);
    EXPECT_EQ(out->MasterVolume(), 1.0f) << "the player asked to keep the sound in the background";

    SoundManager::Instance->OnSoundButtonClick(); // the quick mute survives a focus round trip
    session.World().SendApplicationFocus(true);
    Frames(1);
    EXPECT_EQ(out->MasterVolume(), 0.0f);
}

TEST_F(GameSounds, VibrationFollowsTheSettingAndIsSkippedWithoutADevice) {
    engine::Device& device = *Managers::GameManager::device;
    // Requests pile up in the device's list, so the test measures growth from here rather than a
    // fixed size.
    const std::size_t before = device.Feedback().size();
    SoundManager::Instance->PlayVibration(0);
    ASSERT_EQ(device.Feedback().size(), before + 1);
    EXPECT_EQ(device.Feedback().back().value, 5) << "a 5 ms vibration";
    PlayerSettings off = SoundManager::Instance->Settings();
    off.vibration = false;
    SoundManager::Instance->Apply(off);
    SoundManager::Instance->PlayVibration(0);
    EXPECT_EQ(device.Feedback().size(), before + 1) << "vibration is off";

    Rumble rumble;
    rumble.Open();
    rumble.Pump(device);
    if (!rumble.HasDevice()) {
        EXPECT_EQ(rumble.Played(), 0u);
    }
    // A second pump over the same list must not replay old entries. The upper bound also holds
    // when there is no device and nothing was played.
    rumble.Pump(device);
    EXPECT_LE(rumble.Played(), before + 1) << "each request is played once";
}

TEST_F(GameSounds, TheVolumesSurviveARelaunchAndSetTheBuses) {
    PlayerSettings s = SoundManager::Instance->Settings();
    s.musicVolume = 0.25f;
    s.effectsVolume = 0.5f;
    // Saved but not applied to the running game, so the bus volumes below can only come from
    // loading the store again.
    s.Save(session.Store());
    Relaunch();
    Frames(1);
    EXPECT_FLOAT_EQ(out->BusVolume(engine::AudioBus::Music), 0.25f);
    EXPECT_FLOAT_EQ(out->BusVolume(engine::AudioBus::Effects), 0.5f);
}

// A spin of six turns ticks once for each of its 36 sector edges and sounds the win once
// when it stops.
TEST_F(GameSounds, TheWheelTicksAtEverySectorEdgeAndSoundsItsWin) {
    auto* gui = UiScripts::GamePlayGui::Instance;
    ASSERT_NE(gui, nullptr);
    gui->OnSpinWheelButtonClick();
    auto* wheel = gui->spinWheelPanel->GetComponentInChildren<FortuneWheelManager>();
    ASSERT_NE(wheel, nullptr);
    const std::size_t ticks = out->Starts("wheel-tick");
    // Six turns are 2160 degrees; 36 ticks over that distance means one every 60 degrees.
    wheel->Spin(0); // from rest at 0 to -2160
    // Five seconds have to cover the whole spin, because the win sounds only when the wheel stops.
    Frames(60 * 5);
    EXPECT_EQ(out->Starts("wheel-tick"), ticks + 36);
    EXPECT_EQ(out->Starts("wheel-win"), 1u);
}

} // namespace
} // namespace frontend
