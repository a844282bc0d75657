#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace engine {

class Font;

/// The bytes `begin` to `end` of a text, without the line break or the space at which it was wrapped.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // ems
    bool splitsWord = false;

    std::string_view Of(std::string_view text) const { return text.substr(begin, end - begin); }
};

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

/// Breaks at line feeds and, to stay within `maxWidth` ems, at spaces, or anywhere in a word that is too long.
/// There is always at least one line.
std::vector<TextLine> BreakIntoLines(Font& font, std::string_view text, float maxWidth);

/// In ems.
float LineWidth(Font& font, std::string_view line);
/// The byte of the line before which a caret stands nearest to `x` ems.
std::size_t CaretNear(Font& font, std::string_view line, float x);

/// Walks along a line, one character at a time.
class Pen {
public:
    explicit Pen(Font& font) : m_font(font) {}

    /// Returns where the character begins, in ems.
    float Write(char32_t character);
    float x() const { return m_x; }

private:
    Font& m_font;
    float m_x = 0;
    char32_t m_previous = 0;
};

}  // namespace engine
