#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One kind of outside data, and all that the game goes on to do with it.
struct FuzzTarget {
    enum class Spelling { Binary, Text };

    std::string_view name;
    Spelling spelling;
    /// The reader alone. Throws FormatError for what it refuses.
    void (*read)(std::string_view input);
    /// Hands the input to the game. Refusing it is no fault; anything thrown from here is one.
    void (*run)(std::string_view input);
    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();

    bool Accepts(std::string_view input) const;
};

std::span<const FuzzTarget> FuzzTargets();
/// Null for an unknown name.
const FuzzTarget* FindFuzzTarget(std::string_view name);
