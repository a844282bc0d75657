#pragma once

#include "app/App.h"
#include "platform/Window.h"

/// Runs and draws frames at the target rate, sleeping between them, until the player quits. While the window is
/// minimised it only waits.
void RunFrameLoop(App& app, platform::Window& window);
