/*
 * Keeps callbacks in a queue until DeliverCompletions runs them on its caller's thread, after
 * polling HTTP, protected storage and notifications.
 */
#include "platform/online/Completions.h"

#include <deque>

#include "platform/RunState.h"
#include "platform/online/Http.h"
#include "platform/online/LocalNotifications.h"
#include "platform/online/ProtectedStorage.h"

namespace platform {
namespace {

struct CompletionQueue {
    std::deque<std::function<void()>> ready;
};

}  // namespace

void PostCompletion(std::function<void()> completion) {
    RunState<CompletionQueue>().ready.push_back(std::move(completion));
}

void DeliverCompletions() {
    PollHttp();
    PollProtectedStorage();
    ShowDueNotifications();

    // One at a time, so that an exception loses no other.
    auto& ready = RunState<CompletionQueue>().ready;
    // The count is fixed beforehand: if one of 2 completions posts a third, that waits for the
    // next call.
    for (std::size_t left = ready.size(); left > 0; --left) {
        const std::function<void()> completion = std::move(ready.front());
        // Removed before it runs, so a completion that throws is not run again.
        ready.pop_front();
        completion();
    }
}

bool AwaitCompletion(std::chrono::milliseconds limit) {
    // Waits on HTTP only when nothing is queued.
    return !RunState<CompletionQueue>().ready.empty() || AwaitHttp(limit);
}

}  // namespace platform
