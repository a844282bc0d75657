#include <chrono>

#include <benchmark/benchmark.h>

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/Prelude.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "support/Menus.h"

// Each iteration is a new run of the app, so that no model, picture or glyph is made yet. `logic_ms` is the time before
// drawing. The whole time includes the first frame, on a screen so small that the rasteriser has next to nothing to do.

namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kTinyScreen{96, 54};

class FirstFrameTimer {
public:
    explicit FirstFrameTimer(benchmark::State& state) : m_state(state) {}

    void StopAfterDrawing(Renderer& renderer) {
        auto& logic = m_state.counters["logic_ms"];
        logic.flags = benchmark::Counter::kAvgIterations;
        logic.value += 1000 * Elapsed();
        renderer.DrawFrame();
        m_state.SetIterationTime(Elapsed());
    }

private:
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

    benchmark::State& m_state;
    Clock::time_point m_start = Clock::now();
};

void WinEveryWorld() {
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) WinLevels(worldId, kLevelsPerWorld);
}

/// From the start of the app to its first screen: the first level, or world select for a returning player.
void ColdStart(benchmark::State& state, bool returningPlayer) {
    const platform::Window window(platform::WindowMode::Offscreen, kTinyScreen);
    for (auto _ : state) {
        TestApp app{{.screenSize = kTinyScreen, .firstScene = ""}};
        if (returningPlayer) WinEveryWorld();
        app.Quit();
        app.options().firstScene.reset();

        FirstFrameTimer timer(state);
        app.Restart();
        Renderer renderer;
        timer.StopAfterDrawing(renderer);
    }
}
BENCHMARK_CAPTURE(ColdStart, NewPlayer, false)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ColdStart, ReturningPlayer, true)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

struct SceneChange {
    const char* label;
    std::string_view from;
    std::string_view to;
    bool onTop = false;
};

constexpr SceneChange kSceneChanges[] = {
    {"level to level select", kGameSceneName, kLevelSelectSceneName},
    {"level select to world select", kLevelSelectSceneName, kWorldSelectSceneName},
    {"world select to level select", kWorldSelectSceneName, kLevelSelectSceneName},
    {"level select to level", kLevelSelectSceneName, kGameSceneName},
    {"upgrades", kWorldSelectSceneName, "UpgradeDialog", true},
    {"shop", kWorldSelectSceneName, "ShopDialog", true},
    {"time warp", kWorldSelectSceneName, "ConfirmPrestigeDialog", true},
    {"settings", kWorldSelectSceneName, "SettingsDialog", true},
};

/// The first visit of a scene, which is the slowest.
void ChangeScene(benchmark::State& state) {
    const SceneChange& change = kSceneChanges[state.range(0)];
    state.SetLabel(change.label);
    const platform::Window window(platform::WindowMode::Offscreen, kTinyScreen);
    for (auto _ : state) {
        TestApp app{{.screenSize = kTinyScreen, .firstScene = ""}};
        WinEveryWorld();
        GlobalData::Instance()._currentLevelSlot = LevelSlot(1, 15);
        GlobalData::Instance()._currentLevelID = StaticDataManager::GetLevelIdForSlot(LevelSlot(1, 15));
        app->LoadScene(change.from);
        Renderer renderer;
        renderer.DrawFrame();
        renderer.Finish();

        FirstFrameTimer timer(state);
        (change.onTop ? Scenes::LoadOnTop : Scenes::Load)(change.to);
        app->Step();
        timer.StopAfterDrawing(renderer);
    }
}
BENCHMARK(ChangeScene)
    ->DenseRange(0, std::size(kSceneChanges) - 1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
