#pragma once

#include <string>

#include "support/ChildProcess.h"

/// An X server of the test's own. While it lives, windows of this process and its children open there.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool on the game's window once that shows. In `actions` the window is "%1", as in
    /// "mousemove --window %1 20 30 click 1".
    void Do(const std::string& actions) const;

private:
    ChildProcess m_server;
};
