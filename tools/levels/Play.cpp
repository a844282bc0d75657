/*
 * Runs each game in a forked child and brings its result back through a pipe. PlaySideBySide keeps
 * as many children as cores, waits for one to end, hands its result to `take` and only then asks
 * `next` again, so a caller can base new jobs on old results. PlayLevels uses it for a plain list.
 */
#include "levels/Play.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <type_traits>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "platform/Log.h"

// An app is one to a process, so each level is played in a process of its own.
namespace {

struct Child {
    pid_t pid;
    int output;  // the pipe that its result comes through
    PlayJob job;
};

// Both ends of the pipe come from one fork, so they agree on the layout of these bytes.
static_assert(std::is_trivially_copyable_v<PlayResult>, "a result is sent as it lies in memory");

int PlayAndReport(const PlayJob& job, int output) {
    bool failed = false;
    platform::SetLogThreshold(platform::LogType::Error);
    const platform::LogHook hook(
        [&](const platform::LogEntry& entry) { failed |= entry.type >= platform::LogType::Error; });
    try {
        const PlayResult result = PlayLevelAfresh(job.slot, job.options);
        // The parent reads only after this process has ended, so a result has to fit into the
        // pipe's buffer, or both would wait for each other.
        failed |= write(output, &result, sizeof result) != static_cast<ssize_t>(sizeof result);
    } catch (const std::exception& error) {
        // Logging is also what makes this a failure: the hook above sets `failed` for an entry of
        // type Error.
        platform::LogError("{}: {}", job.slot, error.what());
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

Child Start(const PlayJob& job) {
    int ends[2];
    const pid_t pid = pipe(ends) == 0 ? fork() : -1;
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "a level cannot be started");
    // The child never returns from here: _exit skips the destructors and the buffered output that
    // it copied from the parent.
    if (pid == 0) _exit(PlayAndReport(job, ends[1]));
    // With this end closed, a child that dies without writing gives the reader an end of file
    // instead of a wait without end.
    close(ends[1]);
    return {pid, ends[0], job};
}

PlayResult TakeResult(const Child& child) {
    PlayResult result{.slot = child.job.slot};
    const ssize_t length = read(child.output, &result, sizeof result);
    close(child.output);
    // A short read may have overwritten part of `result`, so a fresh one with just the slot takes
    // its place.
    return length == static_cast<ssize_t>(sizeof result) ? result : PlayResult{.slot = child.job.slot};
}

int UsableCores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

}  // namespace

std::vector<int> SlotsNamed(const std::vector<std::string>& words) {
    std::vector<int> slots;
    for (const std::string& word : words) {
        if (word == "all") {
            for (int world = 1; world <= WorldCount::numWorlds; ++world) {
                for (int position = 1; position <= kLevelsPerWorld; ++position)
                    slots.push_back(LevelSlot(world, position));
            }
            continue;
        }
        // What is no whole number becomes 0 and meets the same check as a number.
        const int slot = WholeNumber(word).value_or(0);
        if (StaticDataManager::GetLevelIdForSlot(slot) < 0)
            throw std::invalid_argument(fmt::format("\"{}\" is not a slot from 101 to 820", word));
        slots.push_back(slot);
    }
    return slots;
}

bool PlaySideBySide(const std::function<std::optional<PlayJob>()>& next,
                    const std::function<void(const PlayJob&, const PlayResult&)>& take) {
    const auto cores = static_cast<std::size_t>(UsableCores());
    std::vector<Child> running;
    bool failed = false;
    for (;;) {
        while (running.size() < cores) {
            const std::optional<PlayJob> job = next();
            if (!job) break;
            running.push_back(Start(*job));
        }
        if (running.empty()) return !failed;

        int status = 0;
        const pid_t ended = wait(&status);
        const auto child = std::ranges::find(running, ended, &Child::pid);
        if (child == running.end()) continue;
        // Covers an exit code of failure and a death by signal. The other games still go on; only
        // the return value tells.
        failed |= status != 0;
        const Child done = *child;
        running.erase(child);
        take(done.job, TakeResult(done));
    }
}

int PlayLevels(const std::vector<int>& slots, const PlayOptions& options, std::ostream& out) {
    std::vector<std::optional<PlayResult>> results(slots.size());
    std::size_t started = 0;
    std::size_t printed = 0;
    const bool played = PlaySideBySide(
        [&]() -> std::optional<PlayJob> {
            if (started == slots.size()) return std::nullopt;
            const std::size_t id = started++;
            return PlayJob{id, slots[id], options};
        },
        [&](const PlayJob& job, const PlayResult& result) {
            results[job.id] = result;
            // If the second level ends first, its result waits here until the first one's has been
            // printed.
            for (; printed < results.size() && results[printed]; ++printed)
                out << results[printed]->Line() << std::endl;
        });
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
