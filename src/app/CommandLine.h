#pragma once

#include <optional>
#include <string_view>

#include "app/App.h"

namespace CLI {
class App;
}

/// Gives a program --data-dir, --settings, --size and --version.
void AddAppOptions(CLI::App& commandLine, AppOptions& options);

/// The exit status when the program should end here: after --help or --version, or on a mistake.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

/// Writes "program: reason" as one line to standard error, and returns the exit status for a failure.
int ReportFailure(const CLI::App& commandLine, std::string_view reason);
