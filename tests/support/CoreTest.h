/*
 * Base fixture that runs the engine against an empty shipped folder, gathers the log and can
 * restart everything within one test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"
#include "support/PlatformTest.h"

/// The engine on an empty data folder, without content or shipped levels.
class CoreTest : public PlatformTest {
protected:
    CoreTest() { platform::SetShippedFolder(m_shipped.path()); }
    ~CoreTest() override { TearDownEngine(); }

    /// As if the app had been killed and started again.
    void RestartApp() {
        // The engine is taken down before the platform restarts, and the shipped folder is then
        // set as in the constructor.
        TearDownEngine();
        Restart();
        platform::SetShippedFolder(m_shipped.path());
    }

    static void RunFrames(int count, float seconds = 1.0f / 30) {
        for (int i = 0; i < count; ++i) StepFrame(seconds);
    }

    static void WriteData(std::string_view name, std::string_view bytes) {
        platform::SaveFile(platform::DataPath(name), bytes);
    }
    static std::optional<std::string> ReadData(std::string_view name) {
        return platform::ReadFile(platform::DataPath(name));
    }

    // Searches the log of the whole test, including what came before a restart.
    bool WasLogged(std::string_view text) const { return m_log.find(text) != std::string::npos; }

private:
    static void TearDownEngine() { engine::TearDown(); }

    TemporaryFolder m_shipped;
    std::string m_log;
    // Declared after m_log, so it goes first and never writes to a destroyed string.
    platform::LogHook m_hook{[this](const platform::LogEntry& entry) { m_log.append(entry.message).push_back('\n'); }};
};
