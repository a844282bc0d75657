// libFuzzer's entry points. It passes over arguments that begin with two dashes, so those are ours:
//   --list          prints the names of the targets
//   --target=NAME   picks one
//   --seeds=FOLDER  writes its seeds there, and does no more

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutation.h"
#include "platform/Log.h"

// Defined by libFuzzer. The declaration lets the custom mutator below use the built-in changes as
// its first step.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

// Null until LLVMFuzzerInitialize has run. That either sets it or exits, so the functions called
// later use it unchecked.
const FuzzTarget* chosenTarget = nullptr;

// Returns what follows the prefix in the first argument that matches: --target=level-text gives
// level-text. An exact match such as --list gives an empty view, which still counts as present.
// The view points into the argument itself.
std::optional<std::string_view> Option(std::span<char*> arguments, std::string_view prefix) {
    for (std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return std::nullopt;
}

void WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int count = 0;
    for (const std::string& seed : chosenTarget->seeds()) {
        std::ofstream(folder / fmt::format("seed-{}", ++count), std::ios::binary) << seed;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    platform::SetLogThreshold(platform::LogType::Exception);
    if (Option(arguments, "--list")) {
        for (const FuzzTarget& target : FuzzTargets()) fmt::print("{}\n", target.name);
        std::exit(EXIT_SUCCESS);
    }
    chosenTarget = FindFuzzTarget(Option(arguments, "--target=").value_or(""));
    if (!chosenTarget) {
        fmt::print(stderr, "roruze-fuzz needs --target=NAME, with one of the names that --list prints\n");
        std::exit(EXIT_FAILURE);
    }
    if (const auto folder = Option(arguments, "--seeds=")) {
        WriteSeeds(*folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Nothing is caught here, so an exception that leaves the run ends the process, which
    // libFuzzer reports as a crash.
    chosenTarget->run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    // Refused input goes back as it is, which lets the search try the readers with malformed data
    // too. MutateValues needs an input that is accepted to begin with.
    if (!chosenTarget->Accepts({data, size})) return size;
    // Changed text can be longer than before; copy cuts it at maxSize and returns the number of
    // bytes written.
    return MutateValues(*chosenTarget, {data, size}, seed).copy(data, maxSize);
}
