#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Screen.h"

namespace platform {

enum class WindowMode {
    Windowed,
    Fullscreen,
    Offscreen,  // needs no display; for screenshots, tests and benchmarks
};

enum class WindowEvent { FocusLost, FocusGained, Minimised, Restored, Quit };

/// The window with its OpenGL ES 3.0 context, which is current while this lives. There is one at a time.
class Window {
public:
    /// Throws StartupError when there is no display or no OpenGL ES.
    Window(WindowMode mode, glm::ivec2 size);
    ~Window();

    /// Passes input and the window's size on to the rest of the platform layer, and returns what the app itself
    /// must answer. Closing the window, SIGTERM and SIGINT all give Quit.
    std::vector<WindowEvent> PollEvents();
    void Present();

    /// The size of framebuffer 0, in pixels.
    glm::ivec2 size() const;
    /// Keeps the context and everything in it.
    void Resize(glm::ivec2 size);
    /// Writes what framebuffer 0 holds. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace platform
