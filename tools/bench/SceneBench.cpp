#include <algorithm>
#include <chrono>
#include <limits>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameTime = 1.f / 30;
constexpr int kSampleFrames = 20'000;
constexpr int kSamples = 50;  // the fastest counts, as other work on the machine only slows a sample

class Idle final : public Component {};

double NanosecondsPerFrame() {
    double fastest = std::numeric_limits<double>::infinity();
    for (int sample = 0; sample < kSamples; ++sample) {
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < kSampleFrames; ++frame) StepFrame(kFrameTime);
        fastest = std::min(fastest, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return fastest / kSampleFrames;
}

/// A frame with that many objects whose components have no update. `added_ns` is what they add to a frame of the same
/// scene without them, measured in the same run.
void IdleObjects(benchmark::State& state) {
    SceneObject& scene = Scenes::Current();
    NanosecondsPerFrame();  // warms up
    const double bare = NanosecondsPerFrame();
    for (int i = 0; i < state.range(0); ++i) scene.AddChild("idle").Add<Idle>();
    StepFrame(kFrameTime);
    for (auto _ : state) StepFrame(kFrameTime);
    state.counters["bare_ns"] = bare;
    state.counters["added_ns"] = NanosecondsPerFrame() - bare;
    TearDown();
}
BENCHMARK(IdleObjects)->Arg(5000);

}  // namespace
