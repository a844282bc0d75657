/*
 * Times app frames while a save goes up to a test web service that either answers or hangs. The
 * app starts against that service and settles before the upload begins. The slowest frame is
 * reported beside the mean, and a hanging run whose upload queue ends up idle counts as an error.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "platform/Settings.h"
#include "platform/online/Completions.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudSaveQueue.h"
#include "support/TestBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameTime = 1.0f / 30;
/// Fewer than would take a hanging request to its time limit.
constexpr int kFrames = 20000;

/// Frames of world select while an upload is under way: first to a service that answers, then to one that hangs.
void FrameDuringUpload(benchmark::State& state, bool serviceHangs) {
    platform::SetLogThreshold(platform::LogType::Exception);
    const TemporaryFolder folder;
    TestBackend service;
    const auto prepare = [&] {
        platform::SetSettings({.backendUrl = service.url()});
        PersistentDataManager::instance().SaveGameProgress(false);
    };
    App app({.dataFolder = folder.path(), .prepare = prepare});
    // Goes on while a web request completes within a second or a scene is changing, which keeps
    // start-up traffic out of the timing.
    do {
        app.Frame(kFrameTime);
    } while (platform::AwaitCompletion(std::chrono::seconds(1)) || Scenes::IsChanging());

    if (serviceHangs) service.Hang();
    PersistentDataManager::instance().SaveCurrencies(true);
    Clock::duration longest{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        app.Frame(kFrameTime);
        // The mean hides a single stall: one frame of 500 ms among 20000 of 1 ms raises it by only
        // about 0.025 ms.
        longest = std::max(longest, Clock::now() - start);
    }
    state.counters["longest_ms"] = std::chrono::duration<double, std::milli>(longest).count();
    if (serviceHangs && FindComponent<CloudSaveQueue>()->IsIdle()) state.SkipWithError("the upload did not hang");
    // The app is destroyed before the service, so without this it would shut down with the service
    // still hanging.
    service.Kill();
}
BENCHMARK_CAPTURE(FrameDuringUpload, ServiceAnswers, false)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameDuringUpload, ServiceHangs, true)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
