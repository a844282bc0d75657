#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/Prelude.h"
#include "engine/Shared.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelStage.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Views.h"
#include "platform/Window.h"
#include "support/Menus.h"

// Each iteration is a new run of the app, so that no model, picture or glyph is made yet. The time is the game's own
// work up to its first frame: the logic, and everything that drawing gathers without GL, sprites painted. Of that,
// `logic_ms` is the part before drawing. `with_rasteriser_ms` adds the first frame drawn by GL, on a screen so small
// that the rasteriser has little to do beyond compiling its shaders.

namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kTinyScreen{96, 54};

void PaintSprites(const DrawList& list) {
    for (const DrawList::Command& command : list.commands()) {
        if (command.brush.sprite) command.brush.sprite->texture();
    }
}

void GatherQueue(const RenderQueue& queue) {
    PaintSprites(queue.SortedBlended());
}

/// What the renderer gathers for a frame before it calls GL, as it does it. Every stage counts, even one that is
/// scrolled away.
void GatherFrame() {
    Animator::PoseAll();
    for (const Camera* camera : Shared<RenderScene>().cameras) {
        if (camera->background == Camera::Background::Sky) GatherQueue(QueueBackdrop(*camera));
        GatherQueue(QueueScene(*camera));
    }
    const DrawList interface = ListInterface();
    PrepareSprites(interface);
    PaintSprites(interface);
    for (const DrawList::Command& command : interface.commands()) {
        if (command.stage) GatherQueue(QueueStage(*command.stage, command.stageArea));
    }
}

class FirstFrameTimer {
public:
    explicit FirstFrameTimer(benchmark::State& state) : m_state(state) {}

    /// With no renderer, it makes one after the game's work, as its shaders are the rasteriser's.
    void StopAfterDrawing(Renderer* existing = nullptr) {
        Add("logic_ms", Elapsed());
        GatherFrame();
        const double gameSeconds = Elapsed();
        std::optional<Renderer> made;
        Renderer& renderer = existing ? *existing : made.emplace();
        renderer.DrawFrame();
        renderer.Finish();
        Add("with_rasteriser_ms", Elapsed());
        m_state.SetIterationTime(gameSeconds);
    }

private:
    double Elapsed() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

    void Add(const char* counter, double seconds) {
        auto& sum = m_state.counters[counter];
        sum.flags = benchmark::Counter::kAvgIterations;
        sum.value += 1000 * seconds;
    }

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
        timer.StopAfterDrawing();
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
        timer.StopAfterDrawing(&renderer);
    }
}
BENCHMARK(ChangeScene)
    ->DenseRange(0, std::size(kSceneChanges) - 1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
