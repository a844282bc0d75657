/*
 * Prints each entry whose type reaches the threshold to standard error, then passes it to the
 * hooks whether printed or not, unless a hook is itself logging. A hook enters its own address in
 * a process-wide list when built and removes it when destroyed.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// Indexed by LogType, so the order must match the enum's.
constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};

// The log belongs to the process: it is written before the app starts and after it is torn down.
struct LogState {
    std::vector<LogHook*> hooks;
    LogType threshold = LogType::Info;
    bool insideHook = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void WriteLog(const LogEntry& entry) {
    LogState& state = State();
    if (entry.type >= state.threshold) {
        const std::string line = fmt::format("{}{}{}{}\n", kPrefixes[static_cast<size_t>(entry.type)], entry.message,
                                             entry.stackTrace.empty() ? "" : "\n  in ", entry.stackTrace);
        std::fputs(line.c_str(), stderr);
    }
    if (state.insideHook) return;
    state.insideHook = true;
    // By index, since a receiver may create a LogHook and make the vector reallocate.
    for (size_t i = 0; i < state.hooks.size(); ++i) {
        try {
            state.hooks[i]->m_receiver(entry);
        } catch (const std::exception& failure) {
            // insideHook is still set, so this line reaches no hook and cannot recurse.
            LogError("A log hook failed: {}", failure.what());
        }
    }
    state.insideHook = false;
}

void WriteLog(LogType type, fmt::string_view format, fmt::format_args args) {
    // The message views a temporary string that dies after this call, so a hook must copy any text
    // it keeps.
    WriteLog({type, fmt::vformat(format, args), {}});
}

void SetLogThreshold(LogType lowest) {
    State().threshold = lowest;
}

LogHook::LogHook(std::function<void(const LogEntry&)> receiver) : m_receiver(std::move(receiver)) {
    State().hooks.push_back(this);
}

LogHook::~LogHook() {
    std::erase(State().hooks, this);
}

}  // namespace platform
