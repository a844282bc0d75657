#include <iostream>

#include <CLI/CLI.hpp>

#include "levels/Show.h"

namespace {

void AddShowCommand(CLI::App& app, int& exitCode) {
    CLI::App* command = app.add_subcommand("show", "Print a level as e-mail text");
    const CLI::Option* file =
        command->add_option("FILE", "A binary level file, or e-mail text in a .txt file")->required();
    command->callback([file, &exitCode] { exitCode = ShowLevel(file->as<std::string>(), std::cout, std::cerr); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tools for the levels of Roruze! 2"};
    app.require_subcommand(1);
    int exitCode = 0;
    AddShowCommand(app, exitCode);
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
