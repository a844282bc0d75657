#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Screen.h"

struct AppOptions {
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// Empty for settings.toml in the data folder or, failing that, among the shipped data.
    std::filesystem::path settingsFile;
    glm::ivec2 screenSize = platform::kDefaultScreenSize;
    /// Absent for a different game every time.
    std::optional<std::uint64_t> seed;
    /// Absent for the game's own first scene; empty for no scene at all.
    std::optional<std::string> firstScene;
    /// Runs once the content is registered, before any scene is loaded.
    std::function<void()> prepare;
};

/// One run of the game, whoever shows it and steps it. Only one lives at a time; when it is gone, nothing is left of
/// it but its files, and another can start.
class App {
public:
    /// The first scene opens in the first frame. Throws platform::StartupError.
    explicit App(const AppOptions& options);
    /// Goes to the background first, which is when a running level is saved, and gives web requests a moment to end.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Takes in the input posted since the last frame and runs everything but drawing.
    void Frame(float seconds);
    /// Part of every frame. In the background, where none runs, it keeps a cloud save going.
    static void HearOutsideServices();

    void SetFocused(bool focused);
    /// Leaving for the background also loses the focus, and returning regains it.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return m_inBackground; }

private:
    /// A member, so that it also clears up after a start that failed.
    struct TearDownAtEnd {
        ~TearDownAtEnd();
    };

    TearDownAtEnd m_tearDown;
    std::string m_firstScene;
    bool m_hasRunAFrame = false;
    bool m_focused = true;
    bool m_inBackground = false;
};
