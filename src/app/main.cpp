/*
 * Starts the program: it parses the options, locks the data folder, builds the App and its window,
 * and runs the frame loop until the player quits. Exceptions end as one line on standard error and
 * a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "content/Content.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Log.h"
#include "platform/SoundDevice.h"

int main(int argc, char** argv) try {
    AppOptions options;
    bool fullscreen = false;

    CLI::App commandLine("Roruze! 2: defend the cookie jar.", "roruze");
    AddAppOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
#ifdef RORUZE_DEVELOPER_SCENES
    options.prepare = RegisterDeveloperScenes;
    commandLine.add_option("--scene", options.firstScene, "Open this scene first, such as DeveloperMenu")
        ->type_name("NAME");
#endif
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    try {
        using enum platform::WindowMode;
        // Settled here and not left to App, because the lock needs the real path.
        if (options.dataFolder.empty()) options.dataFolder = platform::DefaultDataFolder();
        // Locals go in reverse order: the window closes first, then App finishes its last save,
        // and the lock is released last.
        const platform::FolderLock lock(options.dataFolder);
        App app(options);
        platform::Window window(fullscreen ? Fullscreen : Windowed, options.screenSize);
        if (!platform::OpenSoundDevice()) platform::LogWarning("No sound device: playing silently");
        RunFrameLoop(app, window);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        return ReportFailure(commandLine, failure.what());
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "roruze: {}\n", failure.what());  // setting up the options failed
    return EXIT_FAILURE;
}
