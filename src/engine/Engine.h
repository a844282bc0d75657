#pragma once

#include "engine/scene/Event.h"

namespace engine {

/// Runs one frame of everything but drawing.
void StepFrame(float seconds);

/// Destroys every scene and every shared object. The next use of the engine starts from nothing.
void TearDown();

/// What happens to the app as a whole. Reach it through Shared<AppEvents>().
struct AppEvents {
    Event<bool> focusChanged;  // true when the app gains focus
    Event<bool> pauseChanged;  // true when it goes to the background, which closing it also counts as
};

}  // namespace engine
