/*
 * Runs the back end as a child process and finds it by the port at the end of the line it prints.
 * The first start passes port 0; the printed port replaces it, so Start after Kill asks for that
 * one again. Operate runs the program once more on the same data.
 */
#include "support/TestBackend.h"

#include <chrono>
#include <csignal>
#include <thread>

void TestBackend::Start() {
    m_process.emplace(CommandLine({"--port", m_port}));
    std::string line;
    // Waits for the whole line, as half of a port number would parse too.
    while (!(line = m_process->output()).ends_with('\n')) {
        if (m_process->HasEnded()) throw std::runtime_error("The back end has not started: " + m_process->errors());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    m_port = std::to_string(std::stoi(line.substr(line.rfind(':') + 1)));
}

void TestBackend::Hang() const {
    m_process->Signal(SIGSTOP);
}

std::string TestBackend::Operate(const std::vector<std::string>& command) const {
    ChildProcess process(CommandLine(command));
    if (process.Wait() != 0) throw std::runtime_error(process.errors());
    const std::string output = process.output();
    return output.substr(0, output.find('\n'));
}

std::vector<std::string> TestBackend::CommandLine(const std::vector<std::string>& arguments) const {
    std::vector<std::string> line{ChildProcess::Program("roruze-backend"), "--data", dataFolder()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return line;
}
