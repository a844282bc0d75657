#pragma once

#include <functional>

namespace platform {

/// How many threads the machine runs at once; at least 1.
unsigned HardwareThreads();

/// Runs `work` on the calling thread and on up to `threads - 1` more at once, and returns when every one has returned.
/// `work` must not throw. The threads are SDL's, so that what SDL keeps for a thread, such as its last error, goes with
/// it. Where a thread cannot be started, the others do its share.
void RunTogether(unsigned threads, const std::function<void()>& work);

}  // namespace platform
