/*
 * Binds the shared options to an AppOptions and turns the outcome of parsing into an exit status.
 * AddAppOptions has to run before ParseCommandLine, and the AppOptions must outlive the parsing,
 * since CLI11 writes into it by reference.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/data/Worlds.h"

void AddAppOptions(CLI::App& commandLine, AppOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        const std::optional<glm::ivec2> size = platform::ParseScreenSize(text);
        // ValidationError is a kind of ParseError, so a bad size ends up in ParseCommandLine's
        // second handler.
        if (!size) throw CLI::ValidationError("--size", fmt::format("{} is not a size such as 1280x720", text));
        options.screenSize = *size;
    };
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves in this folder")->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Read the settings from this TOML file")
        ->type_name("FILE");
    commandLine.add_option_function<std::string>("--size", setSize, "The screen's size in pixels")->type_name("WxH");
    commandLine.set_version_flag("--version", fmt::format("Roruze! 2 {}", CurrentBundleVersion::version));
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    // CLI::Success also derives from ParseError, so it must be caught first, or --help would be
    // reported as a mistake.
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        return ReportFailure(commandLine, fmt::format("{} (see --help)", mistake.what()));
    }
}

int ReportFailure(const CLI::App& commandLine, std::string_view reason) {
    std::string line(reason);
    // A message of several lines is joined with spaces to keep the report on one line.
    std::replace(line.begin(), line.end(), '\n', ' ');
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), line);
    return EXIT_FAILURE;
}
