/*
 * Runs a batch of random plays from consecutive seeds and turns the outcome into an exit status.
 * The command line fills one options object, which each run reads again with only the seed
 * changed. A run that reports a fault doesn't stop the batch, but an exception does.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "monkey/MonkeyRun.h"
#include "platform/Log.h"

int main(int argc, char** argv) try {
    MonkeyOptions options;
    int runs = 1;
    bool trace = false;
    bool listTaps = false;

    CLI::App commandLine("Plays Roruze! 2 at random, and reports what goes wrong.", "roruze-monkey");
    commandLine.add_option("--seed", options.seed, "The seed of the first run; each further run takes the next");
    commandLine.add_option("--runs", runs, "How many runs, each with a fresh profile");
    commandLine.add_option("--actions", options.actions, "How many actions to a run");
    commandLine.add_option("--draw-every", options.drawEvery, "Draw a frame after every so many actions");
    commandLine.add_option("--settings", options.settingsFile, "The game's settings file");
    commandLine.add_option("--shot", options.faultShot, "Draw the screen at a fault into this PNG file");
    commandLine.add_flag("--trace", trace, "Print every action, and all that the game logs");
    commandLine.add_flag("--taps", listTaps, "Print how often each control was tapped");
    commandLine.footer(
        "The seed's remainder by 5 picks the run: 0 a new profile, 1 a late one, 2 the editor, 3 challenges,\n"
        "4 augmented reality.");
    // A value here ends the program with that status before any run starts.
    if (const std::optional<int> status = ParseCommandLine(commandLine, argc, argv)) return *status;

    if (trace) options.trace = &std::cout;
    platform::SetLogThreshold(trace ? platform::LogType::Info : platform::LogType::Exception);

    int faults = 0;
    std::map<std::string, int> taps;
    // With --seed 7 --runs 3 this plays seeds 7, 8 and 9; zero or negative runs play nothing and
    // exit with success.
    for (; runs > 0; --runs, ++options.seed) {
        // Flushed before the run, so that the seed needed to repeat it is visible even if the
        // process dies midway.
        std::cout << "seed " << options.seed << ": " << std::flush;
        const MonkeyReport report = RunMonkey(options);
        std::cout << report.actions << " actions, " << (report.fault.empty() ? "ok" : report.fault) << std::endl;
        if (!report.fault.empty()) ++faults;
        // The first sight of a name starts its total at zero.
        for (const auto& [name, count] : report.taps) taps[name] += count;
    }
    if (listTaps) {
        for (const auto& [name, count] : taps) std::cout << count << ' ' << name << '\n';
    }
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    // Later seeds and the tap totals are skipped when control lands here.
    std::cerr << "roruze-monkey: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
