// Every panel of the game screen, drawn by the frontend at phone sizes with the longest
// amounts the game can show in its labels: no glyph may fall outside its label's
// rectangle, and no text may be shrunk past reading. A new panel joins by its path.
#include "app/GameSession.h"
#include "economy/Money.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/GameWindow.h"
#include "frontend/Screenshot.h"
#include "frontend/WindowFixture.h"
#include "gameplay/GameManager.h"
#include "support/TempDir.h"
#include "ui/GamePlayGui.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace frontend::test {
namespace {

const char* const kPanels[] = {
    // The panels of play, the tutorial and the rating prompt.
    "InGameBonusPanel",
    "BoosterOfferPanel",
    "OrnamentPanel",
    "Tutorial/WelcomeWindow",
    "Tutorial/UpgradeWorkerPanel",
    "Tutorial/TapTapPanel",
    "Tutorial/LevelUpPanel",
    "RateUs/LikeGamePanel",
    "RateUs/RateUsPanel",
    // The rest of the screen's panels.
    "LevelUpPanel",
    "NoGemsPanel",
    "QuitPanel",
    "LoadErrorPanel",
    "BoosterShopPanel",
    "TimeWarpPanel",
    "TimeRewardPanel",
    "BoosterStartedPanel",
    "TapToContinuePanel",
    "PrestigePanel",
    "SettingsPanel",
    "DiamondRewardPanel",
    "SpinWheelPanel",
    "SpeedBonusPanel",
    "GoldenBonusPanel",
    "TeamBonusPanel",
    "VipBonusPanel",
    "WelcomeBackPanel",
};

// The longest money text: a mantissa of three digits and a decimal, three letters.
std::string LongestMoney() {
    return Money(999.94, MoneyPrefix::zzz).ToString();
}

// Every label showing an amount is given the longest amount, with its "$" if it has one.
void FillAmounts(engine::GameObject& panel) {
    const std::string longest = LongestMoney();
    for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>(true)) {
        const std::string& t = text->text;
        if (t.empty() || (t[0] != '$' && (t[0] < '0' || t[0] > '9')) ||
            t.find_first_of("0123456789") == std::string::npos) {
            continue; // not an amount
        }
        text->text = (text->text.starts_with("$") ? "$" : "") + longest;
    }
}

bool Under(const engine::GameObject* o, const engine::GameObject& root) {
    for (const engine::Transform* t = o != nullptr ? &o->transform() : nullptr; t != nullptr; t = t->Parent()) {
        if (&t->gameObject() == &root) {
            return true;
        }
    }
    return false;
}

class PanelTextFit : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(PanelTextFit, EveryPanelKeepsItsLongestTextsInsideTheirLabels) {
    const glm::ivec2 size = GetParam();
    testsupport::TempDir data;
    app::GameSession session;
    std::string error;
    ASSERT_TRUE(session.Open(data.Path(), error)) << error;
    engine::World& world = session.World();
    GameWindow window(world, HiddenWindow(size));
    if (!window.Open()) {
        GTEST_SKIP() << "no window here: " << window.Error();
    }
    const glm::ivec2 drawable = window.window().DrawableSize();
    engine::Camera::SetScreenSize(world, drawable.x, drawable.y);
    for (int i = 0; i < 20000 && (Managers::GameManager::Instance == nullptr ||
                                  !Managers::GameManager::Instance->StartSequenceDone());
         ++i) {
        ASSERT_TRUE(world.mainThread().WaitForBackground(std::chrono::seconds(30)));
        world.Step(1.0f / 60.0f);
    }
    UiScripts::GamePlayGui* gui = UiScripts::GamePlayGui::Instance;
    ASSERT_NE(gui, nullptr);
    const char* shots = std::getenv("PLINTHOR_PANEL_SHOTS"); // a folder: keep a picture of each
    for (const char* name : kPanels) {
        SCOPED_TRACE(name);
        engine::GameObject* panel = world.Find(std::string("GameplayHud/") + name, true);
        ASSERT_NE(panel, nullptr);
        // Whatever holds the slot goes; the panel opens the way the game opens it.
        while (!gui->PopUps().empty()) {
            engine::GameObject* open = gui->PopUps().back();
            gui->HidePopUp();
            open->SetActive(false);
        }
        if (std::string(name) == "OrnamentPanel") {
            gui->OnOrnamentButtonClick();
        } else {
            gui->ShowPopUp(*panel);
        }
        panel->SetActive(true);
        for (engine::Transform* t = panel->transform().Parent(); t != nullptr; t = t->Parent()) {
            t->gameObject().SetActive(true); // a finished tutorial or prompt switches its holder off
        }
        FillAmounts(*panel);
        // Past the pop-in: logic frames, then one drawn.
        for (int i = 0; i < 24; ++i) {
            world.Step(1.0f / 60.0f);
        }
        window.RunFrame();
        if (shots != nullptr) {
            std::string file = std::string(name) + "-" + std::to_string(size.x) + ".png";
            std::replace(file.begin(), file.end(), '/', '-');
            Screenshot::WritePng(std::filesystem::path(shots) / file, window.CaptureFrame());
        }
        int checked = 0;
        for (const DrawnText& t : window.DrawnTexts()) {
            if (!Under(t.object, *panel) || t.inkMax.x < t.inkMin.x) {
                continue;
            }
            ++checked;
            const std::string what = t.object->Path() + " \"" + t.object->GetComponent<engine::Text>()->text + "\"";
            constexpr float slack = 1.0f; // a pixel of antialiasing
            EXPECT_GE(t.inkMin.x, t.rectMin.x - slack) << what;
            EXPECT_GE(t.inkMin.y, t.rectMin.y - slack) << what;
            EXPECT_LE(t.inkMax.x, t.rectMax.x + slack) << what;
            EXPECT_LE(t.inkMax.y, t.rectMax.y + slack) << what;
            EXPECT_GE(t.pixels, 9.0f) << what << " shrunk past reading";
        }
        EXPECT_GT(checked, 0) << "nothing of the panel was drawn";
        panel->SetActive(false);
        gui->HidePopUp();
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, PanelTextFit, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(960, 540)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

} // namespace
} // namespace frontend::test
