/*
 * Keeps a driver for the app on a data folder that outlives it, so that a test can close and
 * reopen the app on the same files. Restart quits a running driver and builds the next one. The
 * log hook is set up before the first driver and goes after the last, so messages from starting
 * and closing are recorded too.
 */
#include "support/TestApp.h"

#include <sstream>

#include <gtest/gtest.h>

#include "drive/Commands.h"

namespace {

using namespace std::chrono;

constexpr platform::TimePoint kFirstStart = sys_days(2024y / June / 12) + 12h;

}  // namespace

TestApp::TestApp(AppOptions options)
    : m_options(std::move(options)),
      m_startTime(kFirstStart),
      m_logHook([this](const platform::LogEntry& entry) { Record(entry); }) {
    if (m_options.dataFolder.empty()) m_options.dataFolder = m_folder.path();
    Restart();
}

std::string TestApp::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::ostringstream output;
    for (std::string line; std::getline(lines, line);) RunCommand(driver(), line, output);
    return output.str();
}

void TestApp::Quit() {
    if (m_driver) m_startTime = platform::Now();
    m_driver.reset();
}

void TestApp::Restart() {
    Quit();
    AppOptions options = m_options;
    // Only the copy gets this wrapper, so restarts do not nest it. The clock is set first, and the
    // caller's step may change it.
    options.prepare = [this] {
        platform::SetClock(m_startTime);
        if (m_options.prepare) m_options.prepare();
    };
    m_driver.emplace(std::move(options));
}

bool TestApp::Logged(std::string_view part) const {
    return std::any_of(m_log.begin(), m_log.end(),
                       [&](const std::string& line) { return line.find(part) != line.npos; });
}

void TestApp::Record(const platform::LogEntry& entry) {
    m_log.emplace_back(entry.message);
    if (entry.type == platform::LogType::Exception && !m_allowsExceptions) {
        ADD_FAILURE() << "An exception escaped from " << entry.stackTrace << ": " << entry.message;
    }
}
