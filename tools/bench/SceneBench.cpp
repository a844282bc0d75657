#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"

namespace {

class Idle final : public Component {};

/// A frame with that many objects whose components have no update.
void IdleObjects(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) Scenes::Current().AddChild("idle").Add<Idle>();
    StepFrame(1.f / 30);
    for (auto _ : state) StepFrame(1.f / 30);
    TearDown();
}
BENCHMARK(IdleObjects)->Arg(0)->Arg(5000);

}  // namespace
