#pragma once

#include <chrono>
#include <functional>

/// No call to an outside service blocks, and none answers before it has returned: its completion waits here for the
/// main loop. Those that are still waiting when the app ends are dropped.
namespace platform {

void PostCompletion(std::function<void()> completion);

/// Moves every outside service on without waiting, and runs the completions that are ready.
void DeliverCompletions();

/// Sleeps until a completion is ready, for `limit` at most. False, at once, when no web request is under way either.
bool AwaitCompletion(std::chrono::milliseconds limit);

}  // namespace platform
