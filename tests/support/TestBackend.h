#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

/// The real roruze-backend on a free loopback port, with an empty data folder of its own.
class TestBackend {
public:
    TestBackend() { Start(); }

    /// After Kill, on the same port and data.
    void Start();
    void Kill() { m_process.reset(); }
    /// From now on it takes connections and answers none.
    void Hang() const;

    /// Runs an operator's command and returns the first line that it prints. Throws when it fails.
    std::string Operate(const std::vector<std::string>& command) const;

    std::string url() const { return "http://127.0.0.1:" + m_port; }
    const std::string& port() const { return m_port; }
    const std::filesystem::path& dataFolder() const { return m_folder.path(); }

private:
    std::vector<std::string> CommandLine(const std::vector<std::string>& arguments) const;

    TemporaryFolder m_folder;
    std::string m_port = "0";
    std::optional<ChildProcess> m_process;
};
