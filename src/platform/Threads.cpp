/*
 * Spreads one job over the calling thread and SDL helper threads, then joins the helpers.
 */
#include "platform/Threads.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <SDL.h>

namespace platform {

unsigned HardwareThreads() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

void RunTogether(unsigned threads, const std::function<void()>& work) {
    const auto run = [](void* task) {
        (*static_cast<const std::function<void()>*>(task))();
        return 0;
    };
    std::vector<SDL_Thread*> started;
    // The caller is a worker too, so 4 threads means 3 helpers, and 0 or 1 means none.
    for (unsigned i = 1; i < threads; ++i) {
        // Helpers borrow `work` by address, which holds because they are joined before the return.
        if (SDL_Thread* thread = SDL_CreateThread(run, "Helper", const_cast<std::function<void()>*>(&work)))
            started.push_back(thread);
    }
    work();
    for (SDL_Thread* thread : started) SDL_WaitThread(thread, nullptr);
}

}  // namespace platform
