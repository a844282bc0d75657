#include <benchmark/benchmark.h>

#include "content/kit/Kit.h"
#include "engine/Engine.h"
#include "engine/render/Views.h"

namespace {

constexpr int kBarCount = 80;
constexpr int kRowCount = 100;

/// A frame that is not drawn, in which every health bar moves.
void MovingBars(benchmark::State& state) {
    SceneObject& screen = SafeCanvas(Scenes::Current());
    CounterPill(screen, "Coins", "coin");
    std::vector<Piece<Image>> bars;
    for (int i = 0; i < kBarCount; ++i) bars.push_back(ProgressBar(screen));
    for (auto _ : state) {
        for (const auto& bar : bars) bar.rect().anchoredPosition += 1.f;
        StepFrame(1.f / 30);
    }
    TearDown();
}
BENCHMARK(MovingBars);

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
