/*
 * Drives the settings panel through a real game session on a temporary data folder and checks what
 * the player would read, see drawn and find on disk. Launch opens the session and steps it until
 * the HUD exists; clicks and text lookups then go by object path, and each click is followed by
 * one frame. Closing the session and launching again on the same folder shows what was really
 * saved. The number notation lives outside the session, so the tests put it back to suffixes
 * themselves. The last test needs no session and checks only how amounts are written.
 */
#include "app/GameSession.h"
#include "economy/Money.h"
#include "economy/MoneyText.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "scenes/GameplayHud.h"
#include "support/TempDir.h"
#include "engine/PreferenceStore.h"
#include "ui/GamePlayGui.h"
#include "ui/ImportData.h"
#include "ui/ResetData.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace frontend {
namespace {

// The settings panel of the game's HUD, driven by its buttons' object paths, as a QA
// script or a player would.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }
    // The notation outlives the session: without this, a test that follows one in scientific
    // notation would read "1.23e4" where it expects "12.3K".
    void TearDown() override { SetMoneyNotation(MoneyNotation::Suffixes); }

    // Also called in mid-test after session.Close(), to play the part of a new program start on
    // the same data folder. The start-up screens come first, so it steps up to 600 frames, ten
    // seconds of game time, until the settings button exists.
    void Launch() {
        std::string error;
        ASSERT_TRUE(session.Open(data.Path(), error)) << error;
        // Every launch gets the same screen size, so sizes measured before and after a relaunch
        // can be compared.
        engine::Camera::SetScreenSize(World(), 540, 960);
        for (int i = 0; i < 60 * 10 && World().Find(Hud("SettingsButton")) == nullptr; ++i) {
            Frames(1);
        }
        ASSERT_NE(World().Find(Hud("SettingsButton")), nullptr);
        Frames(2);
    }
    engine::World& World() { return session.World(); }
    // Advances game time only, in steps of a sixtieth of a second; work on other threads gets no
    // real time to finish here, which is what WaitFor is for.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            World().Step(1.0f / 60.0f);
        }
    }
    // Frames until `done`, giving the asset reader's thread real time (at most 20 s).
    template <class Done> void WaitFor(Done done) {
        // 2000 rounds of 10 ms give the 20 seconds. Running out is not reported, so a caller has
        // to check its condition again afterwards.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    static std::string Hud(const std::string& rest) { return std::string(kGameplayHudRoot) + "/" + rest; }
    // Row("Close") becomes the HUD root followed by "/SettingsPanel/Window/Close".
    static std::string Row(const std::string& rest) { return Hud("SettingsPanel/Window/" + rest); }
    void Click(const std::string& path) {
        engine::GameObject* o = World().Find(path, true);
        ASSERT_NE(o, nullptr) << path;
        // The path must name an object that carries a Button. A click the button does not accept
        // fails here, rather than showing up later as a wrong label.
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        Frames(1);
    }
    // A missing object yields a text holding its path, so the comparison fails with a readable
    // message.
    std::string TextAt(const std::string& path) {
        engine::GameObject* o = World().Find(path, true);
        return o != nullptr ? o->GetComponent<engine::Text>()->text : "(missing " + path + ")";
    }
    // The drawn size of a HUD element, in screen pixels.
    glm::vec2 DrawnSize(const std::string& path) {
        for (const engine::UiDrawItem& item : engine::UiLayout::DrawList(World())) {
            if (item.element.object->Path() == path) {
                return item.element.rect.Size();
            }
        }
        ADD_FAILURE() << path << " is not drawn";
        return glm::vec2(0.0f);
    }

    // Declared before the session, so it is destroyed after it and the folder outlasts the game
    // that uses it.
    testsupport::TempDir data;
    app::GameSession session;
};

TEST_F(SettingsPanelTest, EverySettingChangesWhatItSaysAndSurvivesARelaunch) {
    Managers::GameManager::Instance->totalMoney = Money(12.34, MoneyPrefix::K);
    // The amount was set directly on the manager, so the counter has to be told to show it.
    UiScripts::GamePlayGui::Instance->UpdateMoney();
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "12.3K");
    const glm::vec2 counterAt100 = DrawnSize(Hud("TopBar/MoneyCounter"));

    Click(Hud("SettingsButton"));
    EXPECT_TRUE(World().Find(Hud("SettingsPanel"))->ActiveInHierarchy());
    Click(Row("Notation"));
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "1.23e4") << "the counter changes at once";
    Click(Row("MusicVolume/Down"));
    Click(Row("EffectsVolume/Down"));
    Click(Row("EffectsVolume/Down"));
    Click(Row("Vibration"));
    Click(Row("MuteOnFocusLoss"));
    Click(Row("UiScale/Up"));
    Click(Row("UiScale/Up"));
    Click(Row("UiScale/Up")); // past the largest size: stays at 150
    EXPECT_EQ(TextAt(Row("UiScale/Text")), "UI size 150%");
    EXPECT_FLOAT_EQ(DrawnSize(Hud("TopBar/MoneyCounter")).x, counterAt100.x * 1.5f) << "the HUD is drawn larger";
    // Read before the session closes; after the relaunch the values are checked through the
    // panel's labels and the new instance.
    const PlayerSettings& now = SoundManager::Instance->Settings();
    EXPECT_FLOAT_EQ(now.musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(now.effectsVolume, 0.8f);
    EXPECT_FALSE(now.vibration);
    EXPECT_FALSE(now.muteOnFocusLoss);
    Click(Row("Close"));

    session.Close();
    SetMoneyNotation(MoneyNotation::Suffixes); // what a new program starts with
    Launch();
    Click(Hud("SettingsButton"));
    EXPECT_EQ(TextAt(Row("MusicVolume/Text")), "Music 50%");
    EXPECT_EQ(TextAt(Row("EffectsVolume/Text")), "Effects 80%");
    EXPECT_EQ(TextAt(Row("Vibration/Text")), "Vibration: Off");
    EXPECT_EQ(TextAt(Row("MuteOnFocusLoss/Text")), "Mute in background: Off");
    EXPECT_EQ(TextAt(Row("Notation/Text")), "Numbers: 1.23e4");
    EXPECT_EQ(TextAt(Row("UiScale/Text")), "UI size 150%");
    EXPECT_FLOAT_EQ(DrawnSize(Hud("TopBar/MoneyCounter")).x, counterAt100.x * 1.5f);
    EXPECT_FALSE(SoundManager::Instance->IsVibrationOn());
}

// Three clicks in a row are needed, and the label changes after each of the first two. Closing the
// panel after one click sets the count back, so the two clicks that follow still leave the save
// untouched and only the third resets.
TEST_F(SettingsPanelTest, ResetAsksTwiceAndClosingForgetsTheAnswers) {
    Click(Hud("SettingsButton"));
    Click(Row("ResetProgress"));
    EXPECT_EQ(TextAt(Row("ResetProgress/Text")), "Reset all progress? Tap again");
    Click(Row("Close"));
    Click(Hud("SettingsButton"));
    EXPECT_EQ(TextAt(Row("ResetProgress/Text")), "Reset progress") << "a closed panel starts asking again";
    Click(Row("ResetProgress"));
    Click(Row("ResetProgress"));
    EXPECT_EQ(TextAt(Row("ResetProgress/Text")), "Really? This cannot be undone. Tap to reset");
    const auto backup = data.Path() / (std::string("preferences.db") + UiScripts::ResetData::backupSuffix);
    EXPECT_FALSE(std::filesystem::exists(backup));
    Click(Row("ResetProgress"));
    Frames(5);
    EXPECT_TRUE(std::filesystem::exists(backup)) << "the reset scene ran: it keeps a copy, then clears";
}

TEST_F(SettingsPanelTest, ExportWritesTheSaveIntoTheDataFolderAndSaysWhere) {
    Click(Hud("SettingsButton"));
    Click(Row("ExportSave"));
    const auto file = data.Path() / UiScripts::SettingsPanel::exportFileName;
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(TextAt(Row("Status")), "Exported to " + file.string());
}

// What the game had when it was exported comes back from the panel while the game runs:
// the game scene's own save as it closes does not write the later play over it, and the
// save it replaced is kept beside the store.
TEST_F(SettingsPanelTest, ImportFromThePanelRestoresTheExportedGameAndKeepsTheSaveItReplaced) {
    // Belongs to the game scene that is running now. The import opens another one, so the checks
    // after it read Instance afresh instead of using this pointer.
    auto* gm = Managers::GameManager::Instance;
    WaitFor([gm] { return gm->StartSequenceDone(); }); // the landmark is in place: a game to export
    ASSERT_TRUE(gm->StartSequenceDone());
    gm->totalMoney = Money(12.34, MoneyPrefix::K);
    gm->totalDiamonds = 40;
    Click(Hud("SettingsButton"));
    Click(Row("ExportSave"));
    Click(Row("Close"));

    // These values differ from the exported 12.34K and 40, so each later check can tell which of
    // the two games it is looking at.
    gm->totalMoney = Money(99.0, MoneyPrefix::M); // played on after the export
    gm->totalDiamonds = 5;
    gm->SaveData();
    Click(Hud("SettingsButton"));
    Click(Row("ImportSave"));
    auto keptCopies = [&] {
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            kept += entry.path().filename().string().starts_with("preferences.db.before-import-") ? 1 : 0;
        }
        return kept;
    };
    // The import scene runs between two game scenes within a frame's end.
    auto reopened = [&] {
        auto* now = Managers::GameManager::Instance;
        // The manager can be missing between the two scenes, hence the null check before asking
        // about its start-up.
        return keptCopies() == 1 && now != nullptr && now->StartSequenceDone();
    };
    WaitFor(reopened);
    ASSERT_TRUE(reopened()) << "the import ran and the game scene is back";
    Frames(2);
    EXPECT_EQ(Managers::GameManager::Instance->totalMoney.ToString(), "12.3K");
    EXPECT_EQ(Managers::GameManager::Instance->totalDiamonds, 40);
    EXPECT_EQ(TextAt(Hud("TopBar/MoneyCounter/Text")), "12.3K");

    // The copy holds the game as it was played on, saved as the game scene closed.
    std::filesystem::path copy;
    // Exactly one file matches, as reopened() has already required a count of one.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        if (entry.path().filename().string().starts_with("preferences.db.before-import-")) {
            copy = entry.path();
        }
    }
    auto before = engine::PreferenceStore::Open(copy);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->GetInt("TotalDiamonds_"), 5);

    // Relaunched, the imported game is what the player has.
    session.Close();
    Launch();
    EXPECT_EQ(Managers::GameManager::Instance->totalDiamonds, 40);
}

TEST_F(SettingsPanelTest, AFileTheGameRefusesIsNotImportedAndThePanelSaysWhy) {
    const auto file = data.Path() / UiScripts::SettingsPanel::exportFileName;
    // Well-formed JSON with a foreign format value, so the refusal comes from the content and not
    // from a syntax error.
    std::ofstream(file) << "{\"format\": \"something else\"}";
    auto* gm = Managers::GameManager::Instance;
    gm->totalDiamonds = 7;
    Click(Hud("SettingsButton"));
    Click(Row("ImportSave"));
    // Enough frames for a change of scene to show, had the import been accepted.
    Frames(3);
    EXPECT_EQ(Managers::GameManager::Instance, gm) << "still the same game scene";
    EXPECT_EQ(gm->totalDiamonds, 7);
    EXPECT_TRUE(TextAt(Row("Status")).starts_with(std::string(UiScripts::SettingsPanel::exportFileName) +
                                                 " was refused: "))
        << TextAt(Row("Status"));
    // With the file gone, the same button covers the second case: nothing to read at all.
    std::filesystem::remove(file);
    Click(Row("ImportSave"));
    EXPECT_TRUE(TextAt(Row("Status")).find("is not a saved game file") != std::string::npos);
}

// The power counts the prefix in: 12.34K is 12,340, hence 1.23e4. 9.996M rounds to 10.0 at three
// digits, so it is written 1.00e7 and not 10.0e6. No fixture restores the notation here, so the
// test switches back to suffixes itself and checks that the switch took effect.
TEST(MoneyNotationTest, ScientificWritesThreeDigitsAndThePowerOfTheWholeAmount) {
    SetMoneyNotation(MoneyNotation::Scientific);
    EXPECT_EQ(Money(12.34, MoneyPrefix::K).ToString(), "1.23e4");
    EXPECT_EQ(Money(999.0).ToString(), "999") << "small amounts stay whole units";
    EXPECT_EQ(Money(9.996, MoneyPrefix::M).ToString(), "1.00e7") << "rounding up carries into the power";
    EXPECT_EQ(Money(1.5, MoneyPrefix::B).ToString(), "1.50e9");
    SetMoneyNotation(MoneyNotation::Suffixes);
    EXPECT_EQ(Money(12.34, MoneyPrefix::K).ToString(), "12.3K");
}

} // namespace
} // namespace frontend
