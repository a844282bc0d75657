/*
 * Sets up a command line of four subcommands that show, compile, play and measure levels. The Add
 * functions only register options and callbacks; the work starts inside app.parse, which fills the
 * bound variables and then runs the callback of the chosen command. Those variables live in main
 * and are held by reference, so they must outlast the parse, and a callback reports its result
 * through the shared exitCode. An exception thrown in a callback comes out of app.parse and ends
 * as a line on stderr and a failing exit code.
 */
#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/data/Worlds.h"
#include "levels/Compile.h"
#include "levels/Margin.h"
#include "levels/Play.h"
#include "levels/Show.h"
#include "levels/Targets.h"
#include "levels/chart/Chart.h"

namespace {

void AddShowCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("show", "Print a level as e-mail text");
    const CLI::Option* file =
        command->add_option("FILE", "A binary level file, or e-mail text in a .txt file")->required();
    // The option is captured as a copied pointer, since the local variable is gone by the time the
    // callback runs.
    command->callback([file, &exitCode] { exitCode = ShowLevel(file->as<std::string>(), std::cout, std::cerr); });
}

void AddCompileCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("compile", "Compile the level sources to the files that the game loads");
    const CLI::Option* sources = command->add_option("SOURCES", "The folder that holds world1 to world8")->required();
    const CLI::Option* output = command->add_option("OUTPUT", "The game's levels folder")->required();
    command->callback([sources, output, &exitCode] {
        exitCode = CompileLevels(sources->as<std::string>(), output->as<std::string>(), std::cerr);
    });
}

const std::map<std::string, PlayerKind> kPlayers{{"solution", PlayerKind::Solution},
                                                 {"naive", PlayerKind::Naive},
                                                 {"newcomer", PlayerKind::Newcomer},
                                                 {"idle", PlayerKind::Idle},
                                                 {"reckless", PlayerKind::Reckless}};

void AddPlayCommand(CLI::App& app, PlayOptions& options, int& exitCode) {
    CLI::App* command =
        app.add_subcommand("play", "Play levels without drawing; prints SLOT OUTCOME STARS JAR_HP GAME_SECONDS");
    command->add_option("--seed", options.seed, "The same seed gives the same game");
    command->add_flag("--mastery", options.mastery, "Play in mastery mode");
    // The transformer turns a name from kPlayers into its PlayerKind and refuses a name that is
    // not in the map. The empty description keeps the whole map out of the help text.
    command->add_option("--player", options.player, "solution, naive, newcomer, idle or reckless")
        ->transform(CLI::CheckedTransformer(kPlayers).description(""));
    const CLI::Option* slots =
        command->add_option("SLOT", "101 to 820, or all")->required()->expected(1, -1)->allow_extra_args();
    command->callback(
        [slots, &options, &exitCode] { exitCode = PlayLevels(SlotsNamed(slots->results()), options, std::cout); });
}

/// The worlds of which every level is asked for: they are judged against the curve's targets, which takes a game of
/// `naive` on each level.
std::vector<int> WholeWorlds(const std::vector<int>& slots) {
    // Sets, so that a slot asked for twice counts once and cannot make an incomplete world look
    // whole.
    std::map<int, std::set<int>> positions;
    for (int slot : slots) positions[WorldOfSlot(slot)].insert(PositionOfSlot(slot));
    std::vector<int> worlds;
    for (const auto& [world, asked] : positions) {
        if (asked.size() == kLevelsPerWorld) worlds.push_back(world);
    }
    return worlds;
}

/// "1,2,3" as seeds. Throws std::invalid_argument for anything else.
std::vector<std::uint64_t> SeedsNamed(const std::string& list) {
    std::vector<std::uint64_t> seeds;
    std::istringstream words(list);
    for (std::string word; std::getline(words, word, ',');) {
        std::uint64_t seed = 0;
        // Only bare digits pass: "1, 2" fails at the space before the 2, "-1" at the sign, "12x"
        // because reading stops before the end of the word, and a number too large for 64 bits as
        // out of range.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
        if (error != std::errc{} || end != word.data() + word.size() || word.empty())
            throw std::invalid_argument(fmt::format("\"{}\" is not a seed", word));
        seeds.push_back(seed);
    }
    // An empty list gives no word at all, so the loop above never gets to refuse it.
    if (seeds.empty()) throw std::invalid_argument("no seed given");
    return seeds;
}

void AddMarginCommand(CLI::App& app, PlayOptions& options, std::vector<std::uint64_t>& seeds, int& exitCode) {
    CLI::App* command = app.add_subcommand(
        "margin", "Find how much stronger the roruze of each level can be with it still won; prints SLOT MARGIN");
    // A function instead of a bound variable, so that the list replaces the default seed as a
    // whole. What SeedsNamed throws leaves app.parse and is printed by main.
    command
        ->add_option_function<std::string>(
            "--seed", [&seeds](const std::string& list) { seeds = SeedsNamed(list); },
            "The same seed gives the same game; under several, such as 1,2,3, the median of what they measure")
        ->type_name("N[,N…]");
    command->add_option("--player", options.player, "solution, naive, newcomer, idle or reckless")
        ->transform(CLI::CheckedTransformer(kPlayers).description(""));
    const CLI::Option* chart =
        command->add_option("--chart", "Draws the margins to this PNG file, with where naive wins, by world");
    const CLI::Option* slots =
        command->add_option("SLOT", "101 to 820, or all")->required()->expected(1, -1)->allow_extra_args();
    command->callback([slots, chart, &options, &seeds, &exitCode] {
        const std::vector<int> levels = SlotsNamed(slots->results());
        const std::vector<int> wholeWorlds = WholeWorlds(levels);
        // The games of naive are asked for only when something uses them: the full dots of the
        // chart, or the targets of a whole world. *chart is true when the option was given.
        const auto measures = MeasureMargins(levels, options, seeds, *chart || !wholeWorlds.empty(), std::cout);
        if (!measures) {
            exitCode = EXIT_FAILURE;
            return;
        }
        // Missed targets are reported but do not change the exit code.
        for (const std::string& target : MissedTargets(*measures, wholeWorlds))
            std::cout << "missed: " << target << '\n';
        if (*chart && !DrawChart(*measures, chart->as<std::string>())) {
            std::cerr << "cannot write " << chart->as<std::string>() << '\n';
            exitCode = EXIT_FAILURE;
        }
    });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Tools for the levels of Roruze! 2"};
    app.require_subcommand(1);
    int exitCode = 0;
    PlayOptions playOptions;
    // The default seed, copied before anything is parsed. The margin command's --seed changes only
    // this list and leaves playOptions.seed alone.
    std::vector<std::uint64_t> marginSeeds{playOptions.seed};
    AddCompileCommand(app, exitCode);
    AddShowCommand(app, exitCode);
    AddPlayCommand(app, playOptions, exitCode);
    AddMarginCommand(app, playOptions, marginSeeds, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Must be caught before std::exception, its base. A request for help arrives here too, and
        // exit then prints the help and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return exitCode;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';  // setting up the commands failed
    return EXIT_FAILURE;
}
