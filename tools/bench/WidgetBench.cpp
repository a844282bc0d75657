#include <benchmark/benchmark.h>

#include "content/kit/Kit.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Views.h"
#include "platform/Screen.h"
#include "platform/Window.h"

namespace {

constexpr int kBarCount = 80;
constexpr int kRowCount = 100;

/// A frame that is not drawn, in which every health bar moves.
void MovingBars(benchmark::State& state) {
    SceneObject& screen = SafeCanvas(Scenes::Current());
    CounterPill(screen, "Coins", "coin");
    std::vector<Piece<Image>> bars;
    bars.reserve(kBarCount);
    for (int i = 0; i < kBarCount; ++i) bars.push_back(ProgressBar(screen));
    for (auto _ : state) {
        for (const auto& bar : bars) bar.rect().anchoredPosition += 1.f;
        StepFrame(1.f / 30);
    }
    TearDown();
}
BENCHMARK(MovingBars);

/// The draw calls of health bars, rising rewards, a build menu and a dialog together.
void BusyInterface(benchmark::State& state) {
    const platform::Window window{platform::WindowMode::Offscreen, platform::kDefaultScreenSize};
    Renderer renderer;
    SceneObject& screen = SafeCanvas(Scenes::Current());
    for (int i = 0; i < kBarCount; ++i) {
        const Vec2 spot{i % 10 * 150, i / 10 * 100};
        ProgressBar(screen, kBrightGreen, {80, 16}).At(Anchor::BottomLeft, spot);
        IconLabel(screen, "coin", "+12", TextStyle::OutlinedCaption).At(Anchor::BottomLeft, spot + 20.f);
    }
    const auto menu = Plate(screen).At(Anchor::Bottom);
    for (const char* icon : {"tower", "sell", "upgrade", "activate", "max"}) IconButton(menu, icon, icon, Primary, {});
    ButtonRow(WoodPanel(Scenes::Current(), "Paused"), {{"Quit", Danger}, {"Resume", Primary}});
    for (auto _ : state) {
        renderer.DrawFrame();
        renderer.Finish();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    TearDown();
}
BENCHMARK(BusyInterface)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Laying out a dialog with a long list and listing its triangles, as each drawn frame does.
void LongList(benchmark::State& state) {
    const auto list = ScrollList(WoodPanel(Scenes::Current(), "Waves"), "List");
    for (int i = 0; i < kRowCount; ++i) {
        const auto card = Card(ContentOf(list));
        Label(card, std::to_string(i));
        TextButton(card, {"MIXED_SPEED"}, kCompactSize);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ListInterface());
    TearDown();
}
BENCHMARK(LongList)->Unit(benchmark::kMillisecond);

}  // namespace
