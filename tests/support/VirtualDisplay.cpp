/*
 * Starts Xvfb, waits for its display number and puts that into the environment, which later child
 * processes inherit. The destructor clears the variables and does not bring back earlier values.
 */
#include "support/VirtualDisplay.h"

#include <csignal>
#include <iterator>
#include <sstream>
#include <thread>

#include <fmt/format.h>

VirtualDisplay::VirtualDisplay() : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1400x24", "-noreset"}) {
    // The server picks a free display, and prints its number when it is ready.
    while (!m_server.output().ends_with('\n')) {
        if (m_server.HasEnded()) throw std::runtime_error("Xvfb did not start: " + m_server.errors());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("DISPLAY", fmt::format(":{}", std::stoi(m_server.output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    m_server.Signal(SIGTERM);  // lets it remove its socket
    m_server.Wait();
}

void VirtualDisplay::Do(const std::string& actions) const {
    // The command is split at white space without a shell, so quotes cannot hold words together.
    // The search waits for the window; after 60 seconds the timeout ends it with an error code,
    // and this throws.
    std::istringstream words("timeout 60 xdotool search --sync --onlyvisible --name Roruze " + actions);
    ChildProcess tool({std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()});
    if (tool.Wait() != 0) throw std::runtime_error("xdotool " + actions + " failed: " + tool.errors());
}
