#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TileCoords.h"
#include "core/data/Vocabulary.h"

/// A mistake in a level source.
class SourceError : public std::runtime_error {
public:
    SourceError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

/// A few words of a level source, such as "build 2 Blaster", read from left to right.
/// Whatever does not find what it expects throws a SourceError.
class Phrase {
public:
    Phrase(std::string_view text, int line);

    int Line() const { return m_line; }
    bool AtEnd() const { return m_next == m_words.size(); }
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    std::string Word(std::string_view what);
    int Count();
    float Number();
    TowerType Tower();
    /// "3,4": the column from the left and the row from the bottom, both from 0.
    TileCoords Tile();
    void End() const;

    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(m_line, message); }

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
    int m_line;
};

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator);
std::optional<int> WholeNumber(std::string_view text);
