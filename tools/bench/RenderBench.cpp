/*
 * Times the drawing of still scenes into an offscreen window: a grid of models, levels and menus.
 * Each benchmark builds its scene and then hands over to one shared function, which draws it
 * repeatedly and reports draw calls and triangles. No frame is stepped inside the timed loop, so
 * the passes repeat the same picture.
 */
#include <benchmark/benchmark.h>

#include "core/data/Worlds.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/shapes/Shapes.h"
#include "platform/Window.h"
#include "support/Menus.h"
#include "support/TestApp.h"

namespace {

void MeasureDrawing(benchmark::State& state) {
    // The window has to exist before the renderer and outlive it, which the order of these two
    // locals ensures.
    const platform::Window window(platform::WindowMode::Offscreen, platform::kDefaultScreenSize);
    Renderer renderer;
    StepFrame(1.f / 30);
    // One drawing before the loop keeps first-time work, such as filling caches, out of the
    // timing.
    renderer.DrawFrame();
    renderer.Finish();
    for (auto _ : state) {
        renderer.DrawFrame();
        renderer.Finish();
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
}

/// That many copies of a two-part model with a shadow, each with a tint of its own.
void DrawCopies(benchmark::State& state) {
    SceneObject& eye = Scenes::Current().AddChild("Camera");
    eye.SetLocalPosition({0, 0, -3});
    eye.Add<Camera>();
    for (int i = 0; i < state.range(0); ++i) {
        const int row = i / 10;
        SceneObject& model = Scenes::Current().AddChild("Model");
        // Ten to a row, 0.25 apart: copy 23 is in column 3 of row 2, at (-0.35, -0.6), and copy 99
        // at (1.15, 1.15).
        model.SetLocalPosition({0.25f * (i % 10) - 1.1f, 0.25f * row - 1.1f, 0});
        AddModel(model, "Body", SharedMesh("body", [] { return Sphere(0.1f); })).tint = Lerp(kWhite, kRed, i / 100.f);
        AddModel(model, "Hat", SharedMesh("hat", [] { return Cone(0.06f, 0.2f); }));
        model.Add<BlobShadow>();
    }
    MeasureDrawing(state);
    // Empties the scene, or the next run would draw these copies as well as its own.
    TearDown();
}
// Wall time decides how many iterations run, and the CPU time covers all threads of the process,
// not just this one.
BENCHMARK(DrawCopies)->Arg(1)->Arg(100)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// A level as it starts, by its slot.
void DrawLevel(benchmark::State& state) {
    TestApp app;
    app->StartLevel(static_cast<int>(state.range(0)));
    app->Wait(1);
    MeasureDrawing(state);
}
BENCHMARK(DrawLevel)->Arg(107)->Arg(116)->Arg(118)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

/// The menus of a player who has won everything.
void DrawMenu(benchmark::State& state, std::string_view scene) {
    TestApp app;
    // Won before the scene loads, so that the menu starts with this progress in place.
    WinLevels(1, kLevelsPerWorld);
    app->LoadScene(scene);
    MeasureDrawing(state);
}
BENCHMARK_CAPTURE(DrawMenu, WorldSelect, kWorldSelectSceneName)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawMenu, LevelSelect, kLevelSelectSceneName)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
