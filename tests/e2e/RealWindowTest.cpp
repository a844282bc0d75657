/*
 * Runs the real app in a real window on a virtual display, twice over one data folder. A component
 * inside the frame loop waits for the board and, on the first launch only, clicks its way to a new
 * tower with the X pointer. When its script ends it raises the quit signal, the loop returns, and
 * the test looks for the tower.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "app/FrameLoop.h"
#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "drive/ScreenContents.h"
#include "drive/TemporaryFolder.h"
#include "platform/Input.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr glm::ivec2 kWindowSize{640, 360};
constexpr TileCoords kSite{3, 4};
constexpr double kPatience = 120;  // seconds

const TowerBrain* TowerOnSite() {
    return Board::Find() ? Board::Instance().theMap.GetGameTile(kSite.x, kSite.y).myTower.Get() : nullptr;
}

/// Watches the real frame loop from within, and works its window from outside, with the X server's own pointer.
class MousePlayer final : public Component {
public:
    MousePlayer(const VirtualDisplay& display, bool builds) : m_display(display), m_builds(builds) {}

private:
    void OnStart() override { m_playing = StartTask(Play()); }

    // The time limit also ends a script that waits for a button that never comes, so the loop
    // returns and the test goes on to its check.
    void OnUpdate() override {
        // No window manager runs here to draw a close button. The signal reaches the app as the same quit event.
        if (!m_playing.IsRunning() || RealTime() > kPatience) raise(SIGTERM);
    }

    Task Play() {
        while (!Board::Find()) co_await NextFrame();
        if (m_builds) {
            co_await Press("Play");
            co_await Press("TutorialOk");
            co_await Click(PointToTapTile(kSite.x, kSite.y));
            co_await Press("BuildBlaster");
        }
        co_await Seconds(0.5f);
    }

    Task Press(std::string button) {
        while (!CanTap(button)) co_await NextFrame();
        co_await Click(PointToTap(button));
    }

    Task Click(glm::ivec2 pixel) {
        // The pointer counts y from the top and the game from the bottom: in a window 360 high, y
        // 100 becomes 260. Waiting for the release makes sure that the click has arrived before
        // the script moves on.
        m_display.Do(fmt::format("mousemove --window %1 {} {} click 1", pixel.x, kWindowSize.y - pixel.y));
        while (!platform::CurrentPointer().wentUp) co_await NextFrame();
        co_await Seconds(0.5f);
    }

    // Held by reference, so the display must outlive the player.
    const VirtualDisplay& m_display;
    bool m_builds;
    RunningTask m_playing;
};

TEST(RealWindow, ATowerBuiltWithTheMouseIsStillThereAfterClosingAndStartingAgain) {
    const VirtualDisplay display;
    const TemporaryFolder folder;
    for (const bool isFirstLaunch : {true, false}) {
        App app({.dataFolder = folder.path(), .screenSize = kWindowSize});
        platform::Window window(platform::WindowMode::Windowed, kWindowSize);
        Scenes::Survivors().AddChild("Player").Add<MousePlayer>(display, isFirstLaunch);

        RunFrameLoop(app, window);

        ASSERT_NE(TowerOnSite(), nullptr) << (isFirstLaunch ? "it was never built" : "it was lost");
        EXPECT_EQ(TowerOnSite()->towerType, TowerType::Blaster);
    }
}

}  // namespace
