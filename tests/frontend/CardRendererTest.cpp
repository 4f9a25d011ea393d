// The world map's card pictures through the program: `--render-cards DIR` draws every
// landmark, each picture shows its landmark, and a picture already drawn for the same
// asset content is not drawn again.
#include "frontend/CardRenderer.h"

#include "engine/AssetService.h"
#include "engine/PixelImage.h"
#include "engine/PreferenceStore.h"
#include "engine/World.h"
#include "frontend/GlWindow.h"
#include "frontend/WindowOptions.h"
#include "support/CrewParts.h"
#include "support/TempDir.h"
#include "workers/EmployeeSpawner.h"
#include "world/LandmarkStage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace frontend::test {
namespace {

std::map<std::string, std::filesystem::file_time_type> Pictures(const std::filesystem::path& dir) {
    std::map<std::string, std::filesystem::file_time_type> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        out[e.path().filename().string()] = e.last_write_time();
    }
    return out;
}

// A GL context to draw in; false where there is no display.
bool OpenHidden(GlWindow& window) {
    WindowOptions hidden;
    hidden.hidden = true;
    return window.Open(hidden);
}

bool HasDisplay() {
    GlWindow probe;
    return OpenHidden(probe);
}

#ifdef PLINTHOR_BINARY
// The program with these arguments, quietly; its exit status.
int Plinthor(const std::string& args) {
    return std::system((std::string(PLINTHOR_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
}
#endif

TEST(CardRendererTest, RenderCardsDrawsEveryLandmarkOnceForItsContent) {
#ifdef PLINTHOR_BINARY
    if (!HasDisplay()) {
        GTEST_SKIP() << "no window here";
    }
    testsupport::TempDir dir;
    const std::string args =
        "--render-cards " + (dir / "cards").string() + " --data-dir " + dir.Path().string();
    ASSERT_EQ(Plinthor(args), 0);
    const auto first = Pictures(dir / "cards");
    ASSERT_EQ(first.size(), 15u);
    for (const auto& [name, when] : first) {
        SCOPED_TRACE(name);
        auto read = engine::AssetService::ReadFile(name, dir / "cards" / name);
        ASSERT_TRUE(read.Ok()) << read.error;
        const engine::PixelImage* image = read.asset->AsImage();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 512);
        // The landmark covers a share of the picture: pixels unlike the sky or the ground
        // at the same height (the left edge of each row).
        auto at = [&](int x, int y) {
            const std::size_t i = (static_cast<std::size_t>(y) * image->width + x) * 4;
            return glm::ivec3(image->rgba[i], image->rgba[i + 1], image->rgba[i + 2]);
        };
        int differing = 0;
        int samples = 0;
        for (int y = 0; y < image->height; y += 8) {
            for (int x = 0; x < image->width; x += 8) {
                const glm::ivec3 d = glm::abs(at(x, y) - at(0, y));
                differing += d.r + d.g + d.b > 60 ? 1 : 0;
                ++samples;
            }
        }
        EXPECT_GT(differing, samples / 50);
    }
    ASSERT_EQ(Plinthor(args), 0);
    EXPECT_EQ(Pictures(dir / "cards"), first); // the same names, none drawn again
#else
    GTEST_SKIP() << "built without the app";
#endif
}

// The window draws missing pictures while the list is open; it then closes cleanly, its
// renderer's GPU objects gone before the context.
TEST(CardRendererTest, AGameThatDrewCardPicturesClosesCleanly) {
#ifdef PLINTHOR_BINARY
    if (!HasDisplay()) {
        GTEST_SKIP() << "no window here";
    }
    testsupport::TempDir dir;
    std::ofstream(dir / "s.txt") << "wait 8\n"
                                    "click GameplayHud/OtherPanel/WorldButton\n"
                                    "wait 1\n"
                                    "quit\n";
    {
        // Past the tutorial, whose panels hide the world button.
        auto store = engine::PreferenceStore::Open(dir / "preferences.db");
        store->SetInt("tutorial", 1);
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_EQ(Plinthor("--window 270x480 --script " + (dir / "s.txt").string() + " --data-dir " +
                       dir.Path().string()),
              0);
    EXPECT_FALSE(Pictures(dir / "cards").empty());
#else
    GTEST_SKIP() << "built without the app";
#endif
}

// A picture drawn in the middle of a game leaves the game's crew its spawner (the
// picture's landmark has a spawner of its own, in a world of its own).
TEST(CardRendererTest, DrawingACardLeavesTheGameItsSpawner) {
    GlWindow window;
    if (!OpenHidden(window)) {
        GTEST_SKIP() << window.Error();
    }
    engine::World game;
    auto& spawner = game.CreateObject("Spawner").AddComponent<Managers::EmployeeSpawner>();
    testsupport::TempDir dir;
    CardRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Paint(
        [](engine::World& world, std::string& why) {
            return LandmarkStage::Set(world, "assets/buildings/Building-1.json", why);
        },
        dir / "card.png", error))
        << error;
    EXPECT_EQ(Managers::EmployeeSpawner::Instance, &spawner);
}

} // namespace
} // namespace frontend::test
