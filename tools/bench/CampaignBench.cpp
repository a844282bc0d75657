#include <benchmark/benchmark.h>

#include "levels/play/PlayLevel.h"

namespace {

/// A shipped level, won by the automatic player without drawing. Starting the app and the player's own thinking count
/// too. `realtime_factor` is game seconds per CPU second.
void CampaignLevel(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        const PlayResult result = PlayLevelAfresh(static_cast<int>(state.range(0)), {});
        if (result.outcome != PlayResult::Outcome::Won) return state.SkipWithError("the level was not won");
        gameSeconds += result.gameSeconds;
    }
    state.counters["realtime_factor"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kAvgIterations};
}
BENCHMARK(CampaignLevel)->DenseRange(110, 810, 100)->Unit(benchmark::kMillisecond);

}  // namespace
