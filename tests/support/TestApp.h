#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "drive/ScreenContents.h"
#include "drive/TemporaryFolder.h"
#include "platform/Clock.h"
#include "platform/Log.h"

/// The driven app on an empty data folder of its own; `app->Tap("Play")` reaches the driver. An exception that is
/// logged fails the test.
class TestApp {
public:
    /// With no scene: the content is registered and the test adds what it needs.
    TestApp() : TestApp(AppOptions{.firstScene = ""}) {}
    /// `TestApp app{AppOptions{}}` starts as the game does.
    explicit TestApp(AppOptions options);

    Driver& driver() { return m_driver.value(); }
    Driver* operator->() { return &driver(); }
    /// Runs driver commands, one to a line, and returns what they print.
    std::string Run(std::string_view script);

    /// Closes the app as a player would. Its files stay, and the clock goes on from here at the next start.
    void Quit();
    /// Quits, if need be, and starts on the same data folder.
    void Restart();
    /// What the next start uses.
    AppOptions& options() { return m_options; }
    const std::filesystem::path& dataFolder() const { return m_options.dataFolder; }

    /// The messages logged since the test began or ClearLog.
    const std::vector<std::string>& log() const { return m_log; }
    /// Whether one of them contains `part`.
    bool Logged(std::string_view part) const;
    void ClearLog() { m_log.clear(); }
    /// For a test that provokes exceptions.
    void AllowExceptions() { m_allowsExceptions = true; }

private:
    void Record(const platform::LogEntry& entry);

    TemporaryFolder m_folder;
    AppOptions m_options;
    platform::TimePoint m_startTime;
    std::vector<std::string> m_log;
    bool m_allowsExceptions = false;
    platform::LogHook m_logHook;
    std::optional<Driver> m_driver;
};
