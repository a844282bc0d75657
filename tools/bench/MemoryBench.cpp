#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "HeavyScene.h"

// Memory on the busiest board, without GL. `resident_mb` is that of the whole process, so it is true only when nothing
// has been drawn before: --benchmark_filter=Memory. Growth is that of the heap, once pools and caches are warm.

namespace {

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = kKilobyte * kKilobyte;
constexpr int kWarmUpRounds = 5;

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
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
    double first = 0;
    for (int round = 0; round < kWarmUpRounds; ++round) first = heapAfterRound();
    double last = first;
    for (auto _ : state) last = heapAfterRound();

    state.counters["resident_mb"] = ResidentBytes() / kMegabyte;
    state.counters["heap_mb"] = last / kMegabyte;
    state.counters["growth_kb"] = (last - first) / kKilobyte;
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
