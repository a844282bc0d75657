/*
 * Opens an SDL window with an OpenGL ES 3.0 context, pumps SDL's events and reads the framebuffer
 * back into a PNG. Window::Native brings up the video subsystem, the window and the context in
 * that order, and releases them in reverse. Whether Native holds an SdlInput tells the other
 * methods if the window is a real one: without it PollEvents returns nothing, Resize swaps in a
 * new surface and the desktop is never connected.
 */
#include "platform/Window.h"

#include <algorithm>
#include <optional>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/SdlInput.h"
#include "platform/StartupError.h"

namespace platform {
namespace {

constexpr const char* kTitle = "Roruze! 2";
constexpr const char* kIconFile = "assets/icons/app.svg";
constexpr const char* kAllOrientations = "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown";
constexpr int kShortestSide = 240;
constexpr int kBytesPerPixel = 4;

template <auto Destroy>
struct Deleter {
    // The function is a template argument, so the deleter holds no state; `auto*` lets it serve
    // the void pointer of a GL context as well.
    void operator()(auto* resource) const { Destroy(resource); }
};
using SdlWindow = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using SdlContext = std::unique_ptr<void, Deleter<SDL_GL_DeleteContext>>;
using SdlSurface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;

/// The video drivers to try. Left to itself, SDL would fall back on one that shows nothing.
std::string DisplayDrivers() {
    // A driver named in the environment is taken as it is, even one that the list below would
    // drop.
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    const int count = SDL_GetNumVideoDrivers();
    std::vector<std::string_view> drivers;
    // SDL reports a failure as a negative count, which would become a huge size in the cast.
    drivers.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) drivers.emplace_back(SDL_GetVideoDriver(index));
    for (const std::string_view blind : {"offscreen", "dummy", "evdev"}) std::erase(drivers, blind);
    if (!SDL_getenv("XDG_RUNTIME_DIR")) std::erase(drivers, "wayland");  // which would only complain of that
    // SDL tries the names in this order. From x11, wayland, offscreen and dummy, without
    // XDG_RUNTIME_DIR, only "x11" is left.
    return fmt::format("{}", fmt::join(drivers, ","));
}

class Video {
public:
    explicit Video(bool offscreen) {
        const std::string drivers = offscreen ? "offscreen" : DisplayDrivers();
        // Only the override priority beats an SDL_VIDEODRIVER in the environment, which would
        // otherwise win over "offscreen" too. The hint must be set before the subsystem starts,
        // since that is when the driver is picked.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        // SDL's handlers turn SIGINT and SIGTERM into SDL_QUIT. Offscreen nobody polls for it, so
        // the signals would be swallowed and the program would run on.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");  // only a real window's events are read
        // SDL would otherwise report a touch a second time as a mouse event, and with the next
        // hint's default on some platforms the reverse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, kAllOrientations);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw StartupError(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

[[noreturn]] void RefuseForWantOfGl() {
    throw StartupError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

SdlWindow CreateWindow(WindowMode mode, glm::ivec2 size) {
    // SDL reads these attributes when it makes the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer has buffers of its own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SdlWindow window(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window) RefuseForWantOfGl();
    return window;
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps every library loaded so far in memory until the program ends. Mesa's EGL, glapi and software rasteriser
/// keep allocations in their globals that nothing frees; once SDL unloads them with the window, the leak checker
/// can no longer see those globals and reports the allocations as leaks without a name.
void KeepDriversLoaded() {
    // The names are gathered first, so that dlopen does not run inside the walk over the loaded
    // libraries. The main program has an empty name and is left out. RTLD_NOLOAD loads nothing new
    // and only lets RTLD_NODELETE mark what is already there.
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            if (*library->dlpi_name != '\0')
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepDriversLoaded() {}
#endif

SdlContext CreateContext(SDL_Window& window) {
    SdlContext context(SDL_GL_CreateContext(&window));
    // Must follow the creation of the context, which can load further driver libraries, and comes
    // before the check so that a failed attempt is covered too.
    KeepDriversLoaded();
    if (!context) RefuseForWantOfGl();
    return context;
}

void SetIcon(SDL_Window& window) {
    const SdlSurface icon(IMG_Load((ShippedFolder() / kIconFile).c_str()));
    // Without a readable icon the window keeps its default one. SDL makes its own copy, so the
    // surface can go at the end of this function.
    if (icon) SDL_SetWindowIcon(&window, icon.get());
}

// Sorts in two steps: app-wide events by their type, then window events by their inner code.
// Anything else gives nullopt, and PollEvents still hands it to the input.
std::optional<WindowEvent> WindowEventOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return WindowEvent::Quit;
        case SDL_APP_WILLENTERBACKGROUND: return WindowEvent::Minimised;
        case SDL_APP_DIDENTERFOREGROUND: return WindowEvent::Restored;
        case SDL_WINDOWEVENT: break;
        default: return std::nullopt;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimised;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Restored;
        default: return std::nullopt;
    }
}

}  // namespace

struct Window::Native {
    Native(WindowMode mode, glm::ivec2 size)
        : video(mode == WindowMode::Offscreen), window(CreateWindow(mode, size)), context(CreateContext(*window)) {}

    // The order of these members matters: they are built from the top down and destroyed from the
    // bottom up. The window needs the video subsystem, the context needs the window, and the input
    // is built with the window.
    Video video;
    SdlWindow window;
    SdlContext context;
    std::optional<SdlInput> input;  // none offscreen
};

Window::Window(WindowMode mode, glm::ivec2 size) : m_native(std::make_unique<Native>(mode, size)) {
    if (mode == WindowMode::Offscreen) return;
    SDL_Window& window = *m_native->window;
    m_native->input.emplace(window);
    // The limit never exceeds the size asked for: 320 by 200 gives a minimum of 240 by 200, so a
    // small window is not forced to grow.
    SDL_SetWindowMinimumSize(&window, std::min(size.x, kShortestSide), std::min(size.y, kShortestSide));
    SetIcon(window);
    SDL_GL_SetSwapInterval(1);
    // Size events only tell of later changes, so the first size is passed on here.
    SetScreenSize(this->size());
    ConnectToDesktop(true);
}

Window::~Window() {
    // Undoes the connection only where the constructor made it. Native is still whole at this
    // point, as members go after the destructor's body.
    if (m_native->input) ConnectToDesktop(false);
}

std::vector<WindowEvent> Window::PollEvents() {
    if (!m_native->input) return {};
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The new size is set before the input handles this event or a later one.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(size());
        if (const std::optional<WindowEvent> windowEvent = WindowEventOf(event)) events.push_back(*windowEvent);
        m_native->input->Handle(event);
    }
    // Runs once for each poll, after the queue has been drained.
    m_native->input->ReadDevices();
    (KeepsDisplayAwake() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_native->window.get());
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels{0};
    SDL_GL_GetDrawableSize(m_native->window.get(), &pixels.x, &pixels.y);
    return pixels;
}

void Window::Resize(glm::ivec2 newSize) {
    if (newSize == size()) return;
    if (m_native->input) {
        SDL_SetWindowSize(m_native->window.get(), newSize.x, newSize.y);
        return;
    }
    // An offscreen surface keeps the size with which it was made.
    SdlWindow window = CreateWindow(WindowMode::Offscreen, newSize);
    // The context moves to the new window while the old one still exists; the assignment below
    // then destroys the old one. If this throws, the old window stays in place.
    if (SDL_GL_MakeCurrent(window.get(), m_native->context.get()) != 0) RefuseForWantOfGl();
    m_native->window = std::move(window);
}

void Window::SavePng(const std::filesystem::path& file) const {
    const glm::ivec2 pixels = size();
    // Four bytes to a pixel make each row a multiple of 4, OpenGL's default pack alignment, so
    // rows arrive without padding.
    const int rowBytes = pixels.x * kBytesPerPixel;
    std::vector<Uint8> bottomUp(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(pixels.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    const SdlSurface image(SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 24, SDL_PIXELFORMAT_RGB24));
    // OpenGL gives the bottom row first and a PNG starts at the top: of 3 rows, row 0 is taken
    // from row 2. The conversion also drops alpha. Without an image the loop is skipped and the
    // check below throws.
    for (std::ptrdiff_t row = 0; image && row < pixels.y; ++row) {
        SDL_ConvertPixels(pixels.x, 1, SDL_PIXELFORMAT_RGBA32, bottomUp.data() + (pixels.y - 1 - row) * rowBytes,
                          rowBytes, SDL_PIXELFORMAT_RGB24, static_cast<Uint8*>(image->pixels) + row * image->pitch,
                          image->pitch);
    }
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace platform
