#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "drive/TemporaryFolder.h"

/// Another program, with what it writes captured. It is killed if it is still running when this goes.
class ChildProcess {
public:
    /// `command` is a program and its arguments. To change the environment, begin with "env".
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = "");
    ~ChildProcess();

    /// The path of one of the game's programs, such as "roruze-drive".
    static std::string Program(const std::string& name);

    void Signal(int signal) const;
    bool HasEnded();
    /// The exit status, or 128 + the signal that ended it.
    int Wait();

    std::string output() const;
    std::string errors() const;

private:
    bool Reap(int flags);

    TemporaryFolder m_streams;
    pid_t m_id = 0;
    std::optional<int> m_status;
};
