/*
 * Reads the command line, then either serves or carries out one operator command on the data
 * folder. The options write into a shared Arguments, and a subcommand's callback runs inside parse
 * once they are filled in. Each callback opens the database itself and does its work in one
 * transaction. Wrong usage ends with a status of its own, 2, so that a script can tell it from a
 * command that failed.
 */
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "backend/Operator.h"
#include "backend/Service.h"

namespace {

using namespace backend;

constexpr int kDefaultPort = 8642;
constexpr int kHighestPort = 65535;
constexpr int kUsageStatus = 2;

// The subcommands share these fields: `name` takes a sign-in name, a currency, a flag or the name
// of an object. They cannot clash, as at most one subcommand is accepted in a run.
struct Arguments {
    std::string dataFolder;
    std::string host = "127.0.0.1";
    int port = kDefaultPort;
    std::string player;
    std::string name;
    std::string json;
    int amount = 0;
    bool isOn = false;
};

void AddOperatorCommands(CLI::App& commandLine, Arguments& given) {
    const auto add = [&](const char* name, const char* help, std::function<void(Database&)> command) {
        // The fallthrough lets the main options follow the subcommand, as in `players --data DIR`.
        // The database is opened only in the callback, because the folder is not known before
        // parsing.
        return commandLine.add_subcommand(name, help)->fallthrough()->callback([&given, command = std::move(command)] {
            Database db(given.dataFolder);
            db.Transaction([&] { command(db); });
        });
    };
    constexpr const char* kPlayerHelp = "The player's id or sign-in name";

    CLI::App* code = add("code", "Print a sign-in code, good for one use within a day",
                         [&](Database& db) { fmt::print("{}\n", IssueSignInCode(db, given.name)); });
    code->add_option("NAME", given.name, "Who signs in with it")->required();

    CLI::App* grant = add("grant", "Give a player currency",
                          [&](Database& db) { Grant(db, given.player, given.name, given.amount); });
    grant->add_option("PLAYER", given.player, kPlayerHelp)->required();
    grant->add_option("CURRENCY", given.name, "JD for Jade, AM for Amber")->required();
    // Zero and negative amounts are refused as wrong usage, before the database is opened, so this
    // command cannot take currency away.
    grant->add_option("AMOUNT", given.amount)->required()->check(CLI::Range(1, std::numeric_limits<int>::max()));

    CLI::App* flag = add("flag", "Set a remote flag", [&](Database& db) { SetFlag(db, given.name, given.isOn); });
    flag->add_option("NAME", given.name, "Such as sale_world1_enabled")->required();
    flag->add_option("VALUE", given.isOn, "on or off")->required();

    CLI::App* object = add("object", "Store a record of an older account, which the game reads while it has no save",
                           [&](Database& db) { SetLegacyObject(db, given.player, given.name, given.json); });
    object->add_option("PLAYER", given.player, kPlayerHelp)->required();
    object->add_option("NAME", given.name, "ProgressData, ShopAndUpgradesData or CurrencyData")->required();
    object->add_option("JSON", given.json)->required();

    add("players", "List the players' ids and sign-ins", [](Database& db) {
        for (const std::string& line : ListPlayers(db)) fmt::print("{}\n", line);
    });
}

}  // namespace

int main(int argc, char** argv) try {
    // Declared before the command line, whose options and callbacks keep references to it.
    Arguments given;
    CLI::App commandLine("The online services of Roruze! 2. Without a subcommand it serves them.", "roruze-backend");
    commandLine.add_option("--data", given.dataFolder, "Where it keeps its data")->required()->type_name("DIR");
    commandLine.add_option("--port", given.port, "0 takes a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    commandLine.add_option("--host", given.host, "The address to listen on")->capture_default_str();
    commandLine.require_subcommand(0, 1);
    AddOperatorCommands(commandLine, given);

    try {
        // A subcommand's work happens in here, so a Refusal that it throws ends up in the second
        // handler below. ParseError is a std::exception too and has to be caught before it.
        commandLine.parse(argc, argv);
        if (commandLine.get_subcommands().empty()) Serve(given.dataFolder, given.host, given.port);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. CLI11 prints the
        // fitting text, and its other codes all become 2.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : kUsageStatus;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "roruze-backend: {}\n", failure.what());
        return EXIT_FAILURE;
    }
} catch (const std::exception& failure) {
    fmt::print(stderr, "roruze-backend: {}\n", failure.what());  // setting up the options failed
    return EXIT_FAILURE;
}
