#include <iostream>

#include <CLI/CLI.hpp>

#include "levels/Compile.h"
#include "levels/Play.h"
#include "levels/Show.h"

namespace {

void AddShowCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("show", "Print a level as e-mail text");
    const CLI::Option* file =
        command->add_option("FILE", "A binary level file, or e-mail text in a .txt file")->required();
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

void AddPlayCommand(CLI::App& app, PlayOptions& options, int& exitCode) {
    const std::map<std::string, PlayerKind> players{{"solution", PlayerKind::Solution},
                                                    {"naive", PlayerKind::Naive},
                                                    {"newcomer", PlayerKind::Newcomer},
                                                    {"idle", PlayerKind::Idle}};
    CLI::App* command =
        app.add_subcommand("play", "Play levels without drawing; prints SLOT OUTCOME STARS JAR_HP GAME_SECONDS");
    command->add_option("--seed", options.seed, "The same seed gives the same game");
    command->add_flag("--mastery", options.mastery, "Play in mastery mode");
    command->add_option("--player", options.player, "solution, naive, newcomer or idle")
        ->transform(CLI::CheckedTransformer(players).description(""));
    const CLI::Option* slots =
        command->add_option("SLOT", "101 to 820, or all")->required()->expected(1, -1)->allow_extra_args();
    command->callback(
        [slots, &options, &exitCode] { exitCode = PlayLevels(SlotsNamed(slots->results()), options, std::cout); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Tools for the levels of Roruze! 2"};
    app.require_subcommand(1);
    int exitCode = 0;
    PlayOptions playOptions;
    AddCompileCommand(app, exitCode);
    AddShowCommand(app, exitCode);
    AddPlayCommand(app, playOptions, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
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
