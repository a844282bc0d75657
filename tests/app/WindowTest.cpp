/*
 * Runs the real frame loop in a window on a virtual display and checks what the engine reports, in
 * order. `Player` plays both sides: its task sends mouse, key and resize actions to the window,
 * and its update notes the input that arrives. Both work on `seen`, whose growth tells the task
 * that an action has come through. The task ends by raising SIGTERM, after which RunFrameLoop
 * returns and the list is compared.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "app/FrameLoop.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "engine/widgets/Widgets.h"
#include "platform/Input.h"
#include "support/VirtualDisplay.h"

namespace {

// Bounds the waiting in `Play`. When an action has no effect the task moves on at this time, so
// the test fails on the list instead of hanging.
constexpr double kPatience = 30;  // seconds

/// Plays the real frame loop in a real window, while `Play` acts on that window from outside.
class Player final : public Component {
public:
    Player(const VirtualDisplay& display, std::vector<std::string>& seen) : m_display(display), m_seen(seen) {}

private:
    void OnStart() override {
        Subscribe(Shared<AppEvents>().pauseChanged,
                  [this](bool paused) { m_seen.push_back(fmt::format("pause {}", paused)); });
        StartTask(Play());
    }

    void OnUpdate() override {
        const platform::Pointer& pointer = platform::CurrentPointer();
        const glm::ivec2 pixel = pointer.position;
        if (pointer.wentDown) m_seen.push_back(fmt::format("down {} {}", pixel.x, pixel.y));
        if (pointer.wentUp) m_seen.emplace_back("up");
        if (platform::WheelDelta().y > 0) m_seen.emplace_back("wheel up");
        for (const platform::KeyStroke& stroke : platform::KeyStrokes()) {
            if (!stroke.text.empty()) m_seen.push_back("typed " + stroke.text);
            if (stroke.key == platform::Key::V && stroke.modifiers.control) m_seen.emplace_back("paste");
        }
        // std::exchange stores the new size and returns the old one, so a change is noted once,
        // with the new numbers.
        if (std::exchange(m_size, platform::ScreenSize()) != platform::ScreenSize()) {
            m_seen.push_back(fmt::format("size {} {}", m_size.x, m_size.y));
        }
    }

    Task Play() {
        platform::SetTextInputActive(true);
        for (const char* action :
             {"mousemove --window %1 30 40 click 1", "click 4", "windowfocus --sync %1 key --window 0 z",
              "key --window 0 ctrl+v", "windowsize %1 260 400"}) {
            // The wait below ends at the first new entry, but a click makes several. This pause
            // lets the rest, such as "up", arrive before the next action.
            co_await Seconds(0.2f);
            const std::size_t seenBefore = m_seen.size();
            // Entries are added by OnUpdate, so the task has to give way each frame for the list
            // to grow.
            m_display.Do(action);
            while (m_seen.size() == seenBefore && RealTime() < kPatience) co_await NextFrame();
        }
        raise(SIGTERM);
    }

    const VirtualDisplay& m_display;
    std::vector<std::string>& m_seen;
    glm::ivec2 m_size = platform::ScreenSize();
};

TEST(RealWindow, AnswersMouseKeyboardAndResizingAndGoesToTheBackgroundOnSigterm) {
    const VirtualDisplay display;
    const TemporaryFolder folder;
    // Declared before `app`, so that it is destroyed later. The player and the button both write
    // to it by reference.
    std::vector<std::string> seen;
    App app({.dataFolder = folder.path(), .firstScene = ""});
    platform::Window window(platform::WindowMode::Windowed, {320, 240});
    Scenes::Current().AddChild("Player").Add<Player>(display, seen);
    SceneObject& canvas = Scenes::Current().AddChild("Canvas");
    canvas.Add<Canvas>();
    SceneObject& button = canvas.AddChild("Button");
    button.Add<RectTransform>().Place(Anchor::TopLeft).SetSize({60, 60});
    button.Add<Button>([&] { seen.emplace_back("clicked"); });

    RunFrameLoop(app, window);

    // The click at y 40 from the top of a 240 high window is noted as 240 - 1 - 40 = 199, counted
    // from the bottom. "clicked" stands before "up", as the button acts before the player notes
    // the release.
    EXPECT_THAT(seen, testing::ElementsAre("down 30 199", "clicked", "up", "wheel up", "typed z", "paste",
                                           "size 260 400", "pause true"));
    // A loop that never slept would far exceed this. With a target of 60 frames a second, 2
    // seconds would allow 240 frames.
    EXPECT_LE(static_cast<double>(FrameCount()), RealTime() * platform::TargetFrameRate() * 2)
        << "it must sleep between frames";
}

}  // namespace
