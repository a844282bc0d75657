/*
 * Runs a program with its standard streams on files in a temporary folder, so its output can be
 * read while it runs and no full pipe can block it. The constructor forks; Reap records the exit
 * status once, and waiting, polling and the destructor all rest on that record.
 */
#include "support/ChildProcess.h"

#include <array>
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

namespace {

constexpr int kCannotRun = 127;
constexpr int kFirstSignalStatus = 128;

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    const std::array streams{m_streams.path() / "input", m_streams.path() / "output", m_streams.path() / "errors"};
    std::ofstream(streams[STDIN_FILENO]) << input;
    // These point into `command`, and the list must end with a null for execvp.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    m_id = fork();
    if (m_id < 0) throw std::runtime_error("Cannot start " + command.front());
    if (m_id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves nothing running
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        dup2(open(streams[number].c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), number);
    }
    execvp(arguments[0], arguments.data());
    // Leaves without running the exit handlers or flushing the buffers copied from the parent.
    _exit(kCannotRun);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

std::string ChildProcess::Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void ChildProcess::Signal(int signal) const {
    // Once reaped, the id may belong to another process.
    if (!m_status) kill(m_id, signal);
}

bool ChildProcess::HasEnded() {
    return Reap(WNOHANG);
}

int ChildProcess::Wait() {
    while (!Reap(0)) continue;
    return *m_status;
}

std::string ChildProcess::output() const {
    return platform::ReadFile(m_streams.path() / "output").value_or("");
}

std::string ChildProcess::errors() const {
    return platform::ReadFile(m_streams.path() / "errors").value_or("");
}

bool ChildProcess::Reap(int flags) {
    int status = 0;
    if (!m_status && waitpid(m_id, &status, flags) == m_id) {
        // A child ended by SIGKILL, signal 9, gives 137.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : kFirstSignalStatus + WTERMSIG(status);
    }
    return m_status.has_value();
}
