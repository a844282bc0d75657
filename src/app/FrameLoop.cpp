/*
 * Drives the App from its window. Each pass answers the waiting window events, then steps and
 * draws a frame or, in the background, only delivers completions, and then sleeps until the next
 * frame is due.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Guard.h"
#include "engine/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A longer stall passes as this much, so that animations do not jump to their end.
constexpr Seconds kLongestFrame{1.0f / 3};

/// False when the player has quit.
bool AnswerWindowEvents(App& app, platform::Window& window) {
    using enum platform::WindowEvent;
    for (const platform::WindowEvent event : window.PollEvents()) {
        switch (event) {
            case FocusLost: app.SetFocused(false); break;
            case FocusGained: app.SetFocused(true); break;
            case Minimised: app.SetInBackground(true); break;
            case Restored: app.SetInBackground(false); break;
            // Events after a Quit in the same batch are left unanswered.
            case Quit: return false;
        }
    }
    return true;
}

}  // namespace

void RunFrameLoop(App& app, platform::Window& window) {
    engine::Renderer renderer;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (AnswerWindowEvents(app, window)) {
        const Clock::time_point now = Clock::now();
        // lastFrame moves on in the background too, so time spent minimised is not charged to the
        // first frame after it.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (!app.IsInBackground()) {
            app.Frame(std::min(elapsed, kLongestFrame).count());
            engine::Guarded("drawing", [&] { renderer.DrawFrame(); });
            window.Present();
        } else {
            App::HearOutsideServices();
        }
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / platform::TargetFrameRate();
        // Counting from the last due time keeps small oversleeps from adding up: at 60 frames a
        // second the due times lie about 16.7 ms apart. After a longer delay the schedule restarts
        // from now, without a burst of frames to catch up.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    // Saves a running level while the window and the renderer still exist.
    app.SetInBackground(true);
}
