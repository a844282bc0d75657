/*
 * Tests what an app does on leaving, quitting, restarting and failing to start. Each test drives a
 * TestApp by short scripts or direct calls, then checks the log, the platform's state or the
 * scenes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/StartupError.h"
#include "support/TestApp.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Writes focus, pause and its own end into one log, so that their order can be compared.
class Witness final : public Component {
    void OnCreate() override {
        Subscribe(Shared<AppEvents>().focusChanged, [](bool focused) { Log("focus {}", focused); });
        Subscribe(Shared<AppEvents>().pauseChanged, [](bool paused) { Log("pause {}", paused); });
    }
    void OnDestroy() override { Log("destroyed"); }
};

TEST(App, LeavingAndClosingBothGoToTheBackgroundWhileTheSceneStillStands) {
    TestApp app{{.firstScene = "Scene",
                 .prepare = [] { Scenes::Register("Scene", [](SceneObject& root) { root.Add<Witness>(); }); }}};
    const auto frames = FrameCount();
    // The second request must add nothing to the log, and no frame may pass during the wait in the
    // background.
    app.Run("background \n background \n wait 5");
    EXPECT_EQ(FrameCount(), frames);
    app->Foreground();
    // Quitting from the foreground gives the last three entries: focus and pause change first, and
    // only then is the scene destroyed.
    app.Quit();
    EXPECT_THAT(app.log(), ElementsAre("focus true", "focus false", "pause true", "pause false", "focus true",
                                       "focus false", "pause true", "destroyed"));
}

TEST(App, ARestartKeepsTheFilesAndTheClockAndNothingElse) {
    TestApp app;
    // The first draw of a new app. The same number after the restart shows that the random
    // sequence began anew.
    const int firstDraw = platform::RandomInt(0, 1'000'000);
    const platform::TimePoint start = platform::Now();
    platform::SetPreference("key", "kept");
    platform::SaveFile(platform::DataPath("settings.toml"), "backend_url = 'http://localhost'");
    platform::OpenUrl("https://example.com");
    Scenes::Survivors().AddChild("Survivor");
    app.Run("resize 540x1200 \n wait 60");

    app.Restart();
    EXPECT_EQ(platform::GetPreference("key"), "kept");
    EXPECT_EQ(platform::CurrentSettings().backendUrl, "http://localhost");
    // Rounded, so that a fraction of a second more or less does not matter.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(platform::Now() - start), 60s);
    EXPECT_EQ(platform::RandomInt(0, 1'000'000), firstDraw);
    EXPECT_EQ(platform::ScreenSize(), platform::kDefaultScreenSize);
    EXPECT_TRUE(platform::RecordedUrls().empty());
    EXPECT_EQ(FindObject("Survivor"), nullptr);
}

TEST(App, AFailedStartLeavesNothingBehind) {
    // "Nowhere" is not registered, so the start fails, but "Left" is registered by the
    // preparation. The next app would still find it if the failed start had not cleared up.
    const AppOptions options{.firstScene = "Nowhere", .prepare = [] { Scenes::Register("Left", [](SceneObject&) {}); }};
    EXPECT_THROW(TestApp{options}, platform::StartupError);
    const TestApp app;
    EXPECT_FALSE(Scenes::Exists("Left"));
}

TEST(App, AnExceptionWhileGoingToTheBackgroundIsLoggedAndFailsATest) {
    TestApp app;
    // Held in a named variable so that the subscription is still there when Quit raises the event.
    const Subscription thrower =
        Shared<AppEvents>().pauseChanged.Subscribe([](bool) { throw std::runtime_error("oops"); });
    // Passes only if Quit yields exactly one nonfatal failure whose message contains "oops"; an
    // exception that escaped would fail the test.
    EXPECT_NONFATAL_FAILURE(app.Quit(), "oops");
}

}  // namespace
