/*
 * Reads commands from standard input and runs them against one driver until the input ends or a
 * command fails. The exit status also reports failure if an exception was logged on the way, even
 * when all the commands succeeded.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/Log.h"

namespace {

void RunScript(const AppOptions& options) {
    // Outside the try below, so a failure to start is reported without a line number.
    Driver driver(options);
    std::string line;
    // Counts blank and comment lines too, so the number matches the script as an editor shows it.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            RunCommand(driver, line, std::cout);
        } catch (const std::exception& failure) {
            throw DriveError("line {}: {}", number, failure.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    AppOptions options;
    CLI::App commandLine("Runs Roruze! 2 without a window, at 30 frames to the second.", "roruze-drive");
    AddAppOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "Seed the random numbers")->type_name("N");
    commandLine.footer("Commands, one to a line on standard input:\n" + CommandHelp());
    // A status means that the run ends here, before a driver is made.
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    // Declared before the hook, which refers to it and so must be destroyed first.
    bool exceptionWasLogged = false;
    const platform::LogHook hook([&](const platform::LogEntry& entry) {
        if (entry.type == platform::LogType::Exception) exceptionWasLogged = true;
    });
    try {
        RunScript(options);
    } catch (const std::exception& failure) {
        return ReportFailure(commandLine, failure.what());
    }
    return exceptionWasLogged ? ReportFailure(commandLine, "an exception was logged") : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "roruze-drive: " << failure.what() << '\n';  // setting up the options or the log hook failed
    return EXIT_FAILURE;
}
