/*
 * Splits a text into words at white space and hands them out from left to right, as plain words,
 * numbers, towers or tiles. The typed readers take their word through Word, which fails at the end
 * of the text. Fail must not return, because they use the parsed value right after it.
 */
#include "levels/source/Phrase.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

Phrase::Phrase(std::string_view text, int line) : m_line(line) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) m_words.push_back(word);
}

// Moves on only if the word matches, so callers can try one keyword after another.
bool Phrase::Accept(std::string_view word) {
    if (AtEnd() || m_words[m_next] != word) return false;
    ++m_next;
    return true;
}

std::string Phrase::Word(std::string_view what) {
    if (AtEnd()) Fail(fmt::format("{} is missing", what));
    return m_words[m_next++];
}

int Phrase::Count() {
    const std::string word = Word("a number");
    const auto count = WholeNumber(word);
    if (!count || *count < 1) Fail(fmt::format("\"{}\" is not a whole number above 0", word));
    return *count;
}

float Phrase::Number() {
    const std::string word = Word("a number");
    float number = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
    // The pointer check refuses "2x". Written as !(number > 0), the test refuses NaN as well.
    if (result.ptr != word.data() + word.size() || !(number > 0))
        Fail(fmt::format("\"{}\" is not a number above 0", word));
    return number;
}

TowerType Phrase::Tower() {
    const std::string word = Word("a tower");
    const auto tower = FromName<TowerType>(word);
    // None and numTypes are names in the enum, but no towers.
    if (!tower || *tower == TowerType::None || *tower == TowerType::numTypes)
        Fail(fmt::format("\"{}\" is not a tower", word));
    return *tower;
}

TileCoords Phrase::Tile() {
    const std::string word = Word("a tile");
    const auto parts = SplitAt(word, ",");
    const auto x = WholeNumber(parts.front());
    const auto y = WholeNumber(parts.back());
    // "3" splits into one piece that is both front and back, so the size check is what refuses it.
    // Negative numbers pass, and the caller checks the bounds.
    if (parts.size() != 2 || !x || !y) Fail(fmt::format("\"{}\" is not a tile such as 3,4", word));
    return {*x, *y};
}

void Phrase::End() const {
    if (!AtEnd()) Fail(fmt::format("unexpected \"{}\"", m_words[m_next]));
}

// Gives one piece more than there are separators, so never an empty list: "3," yields "3" and "".
// The pieces point into the given text.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

// The whole text must be the number. Empty text, "3x", "+3" and values too large for an int give
// nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
