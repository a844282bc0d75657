#include "levels/Play.h"

#include <cstdlib>
#include <deque>
#include <system_error>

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
    int output;  // the pipe that its line comes through
    int slot;
    bool hasEnded = false;
};

int PlayAndReport(int slot, const PlayOptions& options, int output) {
    bool failed = false;
    platform::SetLogThreshold(platform::LogType::Error);
    const platform::LogHook hook(
        [&](const platform::LogEntry& entry) { failed |= entry.type >= platform::LogType::Error; });
    try {
        const std::string line = PlayLevelAfresh(slot, options).Line();
        failed |= write(output, line.data(), line.size()) < 0;
    } catch (const std::exception& error) {
        platform::LogError("{}: {}", slot, error.what());
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

Child Start(int slot, const PlayOptions& options) {
    int ends[2];
    const pid_t pid = pipe(ends) == 0 ? fork() : -1;
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "a level cannot be started");
    if (pid == 0) _exit(PlayAndReport(slot, options, ends[1]));
    close(ends[1]);
    return {pid, ends[0], slot};
}

std::string TakeLine(const Child& child) {
    char line[128];
    const ssize_t length = read(child.output, line, sizeof line);
    close(child.output);
    return length > 0 ? std::string(line, length) : PlayResult{.slot = child.slot}.Line();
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
        const int slot = WholeNumber(word).value_or(0);
        if (StaticDataManager::GetLevelIdForSlot(slot) < 0)
            throw std::invalid_argument(fmt::format("\"{}\" is not a slot from 101 to 820", word));
        slots.push_back(slot);
    }
    return slots;
}

int PlayLevels(const std::vector<int>& slots, const PlayOptions& options, std::ostream& out) {
    std::deque<Child> unprinted;
    auto next = slots.begin();
    int running = 0;
    bool failed = false;
    while (next != slots.end() || running > 0) {
        for (; next != slots.end() && running < UsableCores(); ++running) unprinted.push_back(Start(*next++, options));

        int status = 0;
        const pid_t ended = wait(&status);
        --running;
        failed |= status != 0;
        for (Child& child : unprinted) child.hasEnded |= child.pid == ended;
        for (; !unprinted.empty() && unprinted.front().hasEnded; unprinted.pop_front())
            out << TakeLine(unprinted.front()) << std::endl;
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
