#include <fstream>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "HeavyScene.h"

// Memory on the busiest board, without GL. `resident_mb` is that of the whole process, so it is true only when nothing
// has been drawn before: --benchmark_filter=Memory. Growth is that of the heap, once pools and caches are warm, over
// all the rounds: the slope of a line fitted through the heap after each, as the heap rises and falls with what a round
// happens to leave behind.

namespace {

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = kKilobyte * kKilobyte;
constexpr int kWarmUpRounds = 5;

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Least squares, with the rounds evenly spaced.
double GrowthOverRounds(const std::vector<double>& heapAfterEach) {
    const double count = static_cast<double>(heapAfterEach.size());
    const double meanRound = (count - 1) / 2;
    const double meanHeap = std::accumulate(heapAfterEach.begin(), heapAfterEach.end(), 0.0) / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t round = 0; round < heapAfterEach.size(); ++round) {
        covariance += (static_cast<double>(round) - meanRound) * (heapAfterEach[round] - meanHeap);
        variance += (static_cast<double>(round) - meanRound) * (static_cast<double>(round) - meanRound);
    }
    return variance > 0 ? covariance / variance * count : 0;
}

double ResidentBytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void MeasureMemory(benchmark::State& state, void (HeavyScene::*playRound)()) {
    HeavyScene scene;
    const auto heapAfterRound = [&] {
        (scene.*playRound)();
        scene.level().app().ClearLog();
        return HeapBytes();
    };
    for (int round = 0; round < kWarmUpRounds; ++round) heapAfterRound();
    std::vector<double> heapAfterEach;
    for (auto _ : state) heapAfterEach.push_back(heapAfterRound());

    state.counters["resident_mb"] = ResidentBytes() / kMegabyte;
    state.counters["heap_mb"] = heapAfterEach.back() / kMegabyte;
    state.counters["growth_kb"] = GrowthOverRounds(heapAfterEach) / kKilobyte;
}

void MemoryOverRestarts(benchmark::State& state) {
    MeasureMemory(state, &HeavyScene::Restart);
}
BENCHMARK(MemoryOverRestarts)->Iterations(50)->Unit(benchmark::kMillisecond);

void MemoryOverWaves(benchmark::State& state) {
    MeasureMemory(state, &HeavyScene::RunWave);
}
BENCHMARK(MemoryOverWaves)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
