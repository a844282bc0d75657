#include <algorithm>
#include <ctime>
#include <limits>

#include <benchmark/benchmark.h>

#include "HeavyScene.h"

namespace {

constexpr int kChunkFrames = 500;
constexpr int kChunks = 6;  // the fastest counts, as other work on the machine only slows a chunk

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// CPU seconds of a frame.
double FrameCost(HeavyScene& scene) {
    double fastest = std::numeric_limits<double>::infinity();
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        const double start = ThreadSeconds();
        for (int frame = 0; frame < kChunkFrames; ++frame) scene.Step();
        fastest = std::min(fastest, ThreadSeconds() - start);
    }
    return fastest / kChunkFrames;
}

double UsualFrameCost() {
    HeavyScene scene;
    return FrameCost(scene);
}

/// A frame of the busiest board, without drawing. `realtime_factor` is game seconds per CPU second. With a crowd other
/// than the usual, `cost_vs_usual` is its frame's CPU time over that of the usual crowd, measured in the same run.
void RunHeavyFrames(benchmark::State& state, int numRoruze) {
    const double usualCost = numRoruze == HeavyScene::kUsualRoruze ? 0 : UsualFrameCost();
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
    if (usualCost > 0) state.counters["cost_vs_usual"] = FrameCost(scene) / usualCost;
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
