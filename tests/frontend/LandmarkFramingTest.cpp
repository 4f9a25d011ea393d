// Each landmark, fully built, seen from its own camera at the portrait window size:
// it must lie inside the frame and fill a sensible share of it.
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "frontend/GameWindow.h"
#include "frontend/WindowFixture.h"
#include "support/BuildingFixture.h"
#include "support/CrewParts.h"
#include "world/RotateAround.h"

#include <cstdlib>
#include <filesystem>

namespace frontend::test {
namespace {

const int kLandmarks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 16, 17, 18};

struct Extent {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    long pixels = 0;
};

// Where two frames differ: the pixels the landmark's items cover.
Extent Difference(const Pixels& with, const Pixels& without) {
    Extent e;
    for (int y = 0; y < with.size.y; ++y) {
        for (int x = 0; x < with.size.x; ++x) {
            const glm::ivec4 a(with.At(x, y));
            const glm::ivec4 b(without.At(x, y));
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) {
                e.minX = std::min(e.minX, x);
                e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y);
                e.maxY = std::max(e.maxY, y);
                ++e.pixels;
            }
        }
    }
    return e;
}

class LandmarkFramingTest : public BuildingFixture {
protected:
    void OpenWindow() {
        world.AddSystem<engine::RenderSettings>();
        camera = &world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        turntable = &camera->AddComponent<RotateAround>();
        turntable->SetEnabled(false);
        auto& sun = world.CreateObject("Directional light");
        sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<engine::Light>();
        window = std::make_unique<GameWindow>(world, frontend::test::HiddenWindow({540, 960}));
        if (!window->Open()) {
            std::string why = window->Error();
            window.reset();
            GTEST_SKIP() << "no window here: " << why;
        }
    }

    // Shows the first `shown` items in laying order and hides the rest.
    void ShowItems(int shown) {
        int k = 0;
        for (auto* list : {&gm->bricks[0].listOfBricks, &gm->bricks[0].listOfDoorAndWindows}) {
            for (engine::GameObject* item : *list) {
                item->SetActive(k++ < shown);
            }
        }
    }

    Pixels Frame() {
        window->RunFrame();
        window->RunFrame();
        return window->CaptureFrame();
    }

    engine::GameObject* camera = nullptr;
    RotateAround* turntable = nullptr;
    std::unique_ptr<GameWindow> window;
};

TEST_F(LandmarkFramingTest, EachFullyBuiltLandmarkFitsItsCameraAndFillsAShareOfIt) {
    OpenWindow();
    if (IsSkipped()) {
        return;
    }
    // PLINTHOR_LANDMARK_SHOTS=DIR also writes each landmark built and half built there.
    const char* shots = std::getenv("PLINTHOR_LANDMARK_SHOTS");
    for (int n : kLandmarks) {
        SCOPED_TRACE("Building-" + std::to_string(n));
        Restart();
        auto loaded = BuildingScripts::BuildingAssetLoader::LoadFile(
            world, std::filesystem::path("assets/buildings") / ("Building-" + std::to_string(n) + ".json"));
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        building = loaded.building;
        building->SetActive(true);
        driver.StepFrames(1);
        turntable->FrameBuilding(*building);
        // Scaffolding, piles and vehicles (which move between the two frames) are not the landmark.
        Find("Temporary")->SetActive(false);
        Find("Site")->SetActive(false);

        const int total = gm->GetTotalBricksCount();
        ShowItems(0);
        const Pixels empty = Frame();
        ShowItems(total);
        const Pixels built = Frame();
        const Extent e = Difference(built, empty);
        ASSERT_GT(e.pixels, 0) << "the landmark is not in view";
        // Inside the frame: a margin on every side.
        EXPECT_GE(e.minX, 3);
        EXPECT_GE(e.minY, 3);
        EXPECT_LE(e.maxX, built.size.x - 4);
        EXPECT_LE(e.maxY, built.size.y - 4);
        // A sensible share: the landmark is the subject, not a speck or a wall (an open
        // lattice covers less than its outline).
        const double share =
            static_cast<double>(e.pixels) / (static_cast<double>(built.size.x) * built.size.y);
        EXPECT_GT(share, 0.03);
        EXPECT_LT(share, 0.6);
        const double width = static_cast<double>(e.maxX - e.minX + 1) / built.size.x;
        const double height = static_cast<double>(e.maxY - e.minY + 1) / built.size.y;
        EXPECT_GT(std::max(width, height), 0.45) << width << " x " << height;

        if (shots != nullptr) {
            const std::filesystem::path dir(shots);
            Screenshot::WritePng(dir / ("Building-" + std::to_string(n) + "-built.png"), built);
            Find("Temporary")->SetActive(true);
            Find("Site")->SetActive(true);
            ShowItems(total / 2);
            Screenshot::WritePng(dir / ("Building-" + std::to_string(n) + "-half.png"), Frame());
        }
        world.DestroyImmediate(*building);
        building = nullptr;
    }
}

} // namespace
} // namespace frontend::test
