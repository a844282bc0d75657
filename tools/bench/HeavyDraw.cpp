/*
 * Times frames of the crowded scene, drawn into an offscreen window. Each iteration steps the game
 * once and draws once, for a fixed number of frames.
 */
#include <benchmark/benchmark.h>

#include "HeavyScene.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"

namespace {

constexpr glm::ivec2 kScreenSize{1280, 720};
constexpr Zi2Tileset kHeaviestWorld = Zi2Tileset::eWorld7;  // by its costumes
constexpr int kFrames = 120;

/// Draws the busiest board with its interface. The counters are those of the heaviest frame.
void HeavyDraw(benchmark::State& state) {
    HeavyScene scene(HeavyScene::kUsualRoruze, kScreenSize, kHeaviestWorld);
    // Made before the renderer, so that it is still there when the renderer is destroyed.
    const platform::Window window(platform::WindowMode::Offscreen, kScreenSize);
    Renderer renderer;
    // One frame is drawn outside the timing, so that costs of the first draw alone do not count.
    renderer.DrawFrame();
    renderer.Finish();

    RenderStats most;
    for (auto _ : state) {
        scene.Step();
        renderer.DrawFrame();
        renderer.Finish();
        // The two maxima are kept apart and may come from different frames.
        most.drawCalls = std::max(most.drawCalls, renderer.stats().drawCalls);
        most.triangles = std::max(most.triangles, renderer.stats().triangles);
    }
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}
BENCHMARK(HeavyDraw)->Iterations(kFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
