#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/App.h"
#include "drive/DriveError.h"

/// The whole game without a window, at a fixed step, worked as a player would work it. Each action runs the frames
/// that it needs, and throws DriveError when it cannot be done. Points are pixels from the bottom left.
class Driver {
public:
    static constexpr float kFrameTime = 1.0f / 30;

    /// Returns once the first scene, and any that it leads straight on to, has started. Without a seed in the
    /// options, every run is the same.
    explicit Driver(AppOptions options);
    ~Driver();

    /// In the background no frames run, but the clock goes on.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& isDone, float seconds);

    /// Taps the visible object with that name, path ("Dialog/Close") or text.
    void Tap(std::string_view nameOrText);
    void TapTile(int x, int y);
    void TapAt(glm::vec2 point);
    void Drag(glm::vec2 from, glm::vec2 to);
    /// Types into the field that has the focus.
    void Type(std::string text);

    /// As level select does, whether or not the level is unlocked.
    void StartLevel(int slot);
    void LoadScene(std::string_view name);

    void Resize(glm::ivec2 size);
    void Background();
    void Foreground();

    /// Draws the current frame off screen. Nothing before the first drawing needs OpenGL.
    void Draw();
    /// Draws it into a PNG file.
    void Shot(const std::filesystem::path& file);

private:
    struct Display;

    void RequireForeground() const;
    void StepThroughSceneChanges();

    App m_app;
    std::unique_ptr<Display> m_display;
};
