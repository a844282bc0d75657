#include <benchmark/benchmark.h>

#include "HeavyScene.h"

namespace {

/// A frame of the busiest board, without drawing. `realtime_factor` is game seconds per CPU second.
void RunHeavyFrames(benchmark::State& state, int numRoruze) {
    HeavyScene scene(numRoruze);
    const Board& board = TestLevel::board();
    const int firstId = board.nextRozedID;
    double liveRoruze = 0;
    for (auto _ : state) {
        scene.Step();
        liveRoruze += static_cast<double>(board.activeRoruze.size());
    }
    const double gameSeconds = static_cast<double>(state.iterations()) * Driver::kFrameTime;
    state.counters["realtime_factor"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.counters["roruze"] = {liveRoruze, benchmark::Counter::kAvgIterations};
    state.counters["replaced_per_game_second"] = (board.nextRozedID - firstId) / gameSeconds;
}

void HeavyFrame(benchmark::State& state) {
    RunHeavyFrames(state, HeavyScene::kUsualRoruze);
}
BENCHMARK(HeavyFrame)->Unit(benchmark::kMicrosecond);

void HeavyFrameTwiceTheRoruze(benchmark::State& state) {
    RunHeavyFrames(state, 2 * HeavyScene::kUsualRoruze);
}
BENCHMARK(HeavyFrameTwiceTheRoruze)->Unit(benchmark::kMicrosecond);

}  // namespace
