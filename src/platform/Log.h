#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace platform {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string_view message;
    std::string_view stackTrace;  // for an exception: the step that it escaped from
};

/// Writes a line to standard error and hands it to every hook.
void WriteLog(const LogEntry& entry);

/// Lines below this type stay out of standard error. Hooks still hear them.
void SetLogThreshold(LogType lowest);

/// Hears the log for as long as it lives. What a hook logs itself is not handed to the hooks again.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogEntry&)> receiver);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    friend void WriteLog(const LogEntry& entry);
    std::function<void(const LogEntry&)> m_receiver;
};

void WriteLog(LogType type, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Error, format, fmt::make_format_args(args...));
}

}  // namespace platform
