/*
 * Changes values in an input one at a time and keeps a change only when the target's reader still
 * accepts the result, so that accepted changes pile up. Binary input has a word overwritten at any
 * byte offset and keeps its length, while text has the value after a separator replaced and may
 * grow or shrink. All choices come from one generator, so the same input and seed give the same
 * result.
 */
#include "fuzz/Mutation.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "core/data/Binary.h"
#include "fuzz/FuzzTarget.h"

namespace {

using Dice = std::minstd_rand;

constexpr int kMostDoublings = 9;  // up to 512 tries
constexpr int kSmallValues = 32;   // the enumerations, and places on the board
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr std::array kExtremeInts{-1, 0, 1, -2, 64, 255, 999, 50'000, 999'000, 100'000'000, kMostInt, -kMostInt - 1};
constexpr std::array kExtremeFloats{-1.0f, 0.5f, 1e-30f, 900.0f, 1e10f, 3e38f, -3e38f};
constexpr std::array kExtremeLongs{"9223372036854775807", "-9223372036854775808", "18446744073709551615"};
constexpr std::string_view kNumberLetters = "0123456789-+.e";

template <class List>
auto AnyOf(const List& list, Dice& dice) {
    return list[dice() % list.size()];
}

int AnyInt(Dice& dice) {
    return dice() % 2 == 0 ? static_cast<int>(dice() % kSmallValues) : AnyOf(kExtremeInts, dice);
}

std::string AnyNumberText(Dice& dice) {
    switch (dice() % 8) {
        case 0: return AnyOf(kExtremeLongs, dice);
        case 1:
        // The fixed notation of to_string spells 1e-30f as 0.000000 and 1e10f as a long row of
        // digits, never with an exponent.
        case 2: return std::to_string(AnyOf(kExtremeFloats, dice));
        default: return std::to_string(AnyInt(dice));
    }
}

/// Fields are not aligned, so most tries straddle two of them.
void ChangeWord(std::string& bytes, Dice& dice) {
    BinaryWriter word;
    word.WriteInt32(dice() % 4 == 0 ? std::bit_cast<int>(AnyOf(kExtremeFloats, dice)) : AnyInt(dice));
    const std::size_t size = word.bytes().size();
    // With 10 bytes and a word of 4, the start lies between 0 and 6. The size check also keeps the
    // subtraction from wrapping below zero.
    if (bytes.size() >= size) bytes.replace(dice() % (bytes.size() - size + 1), size, word.bytes());
}

/// The first value after a random place.
void ChangeToken(std::string& text, Dice& dice) {
    // The added 1 avoids a division by zero for empty text, and a search that starts at the very
    // end just finds nothing.
    const std::size_t separator = text.find_first_of(",:[;", dice() % (text.size() + 1));
    if (separator == std::string::npos) return;
    const std::size_t start = separator + 1;
    constexpr std::array<std::array<std::string_view, 2>, 4> kOpposites{
        {{"true", "false"}, {"false", "true"}, {"True", "False"}, {"False", "True"}}};
    for (const auto& [word, opposite] : kOpposites) {
        if (text.compare(start, word.size(), word) == 0) {
            text.replace(start, word.size(), opposite);
            return;
        }
    }
    // A quoted string leaves end equal to start, and nothing changes. For a number that closes the
    // text, end is npos and replace clips the count.
    const std::size_t end = text.find_first_not_of(kNumberLetters, start);
    if (end != start) text.replace(start, end - start, AnyNumberText(dice));
}

}  // namespace

std::string MutateValues(const FuzzTarget& target, std::string input, unsigned seed) {
    Dice dice(seed);
    const auto change = target.spelling == FuzzTarget::Spelling::Binary ? ChangeWord : ChangeToken;
    // The remainder is taken before the shift: 0 gives 2 tries, 3 gives 16 and 8 gives 512, each
    // power being about as likely as the next.
    for (int tries = 2 << dice() % kMostDoublings; tries > 0; --tries) {
        std::string changed = input;
        change(changed, dice);
        if (changed != input && target.Accepts(changed)) input = std::move(changed);
    }
    return input;
}
