// Cost of laying out a HUD-sized canvas: the pointer dispatcher hit-tests it
// every frame and the frontend asks for the draw list every frame.
#include <benchmark/benchmark.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "engine/World.h"

using namespace engine;

namespace {
// panels × (a panel image, buttons with an image and a label each).
void BuildHud(World& world, int panels, int buttonsPerPanel) {
    // One canvas holds everything, so 10 panels of 5 buttons make 1 + 10 + 50 + 50 = 111 objects,
    // and 10 panels of 15 buttons make 311.
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        GameObject& panel = world.CreateObject("Panel", &canvas);
        auto& rect = panel.AddComponent<RectTransform>();
        rect.sizeDelta = {1000, 300};
        // Panels are 300 high but only 150 apart, so neighbours overlap by half; ten of them run
        // from y -800 to 550.
        rect.SetAnchoredPosition({0, -800.0f + p * 150.0f});
        panel.AddComponent<Image>();
        for (int b = 0; b < buttonsPerPanel; ++b) {
            GameObject& button = world.CreateObject("Button", &panel);
            button.AddComponent<RectTransform>().sizeDelta = {180, 120};
            // Buttons 180 wide sit 200 apart, which leaves gaps of 20. Five run from x -400 to
            // 400; with fifteen the last lands at 2400, well past the 1000-wide panel.
            button.transform().SetLocalPosition({-400.0f + b * 200.0f, 0, 0});
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            GameObject& label = world.CreateObject("Label", &button);
            label.AddComponent<RectTransform>().Stretch();
            label.AddComponent<Text>().text = "12.3K";
        }
    }
}
} // namespace

static void HitTest(benchmark::State& state) {
    World world;
    BuildHud(world, 10, static_cast<int>(state.range(0)));
    // The tree is built once and the world is never stepped, so each pass hit-tests the same point
    // against the same elements.
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiLayout::RaycastTarget(world, {540, 960}));
    }
    // Taken after the loop, so this extra layout pass stays out of the measured time.
    state.counters["elements"] = static_cast<double>(UiLayout::Layout(world).size());
}
BENCHMARK(HitTest)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);

static void DrawList(benchmark::State& state) {
    World world;
    BuildHud(world, 10, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiLayout::DrawList(world));
    }
}
BENCHMARK(DrawList)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
