/*
 * Breaks and measures text by walking a pen over its characters, in ems. Wrapping, widths and
 * caret placement share that pen, so kerning and advances agree between them. Each new line begins
 * where the previous one's end and splitsWord flag tell it to.
 */
#include "engine/widgets/text/TextLines.h"

#include <optional>

#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Utf8.h"

namespace engine {

namespace {

/// Keeps a text that was given exactly its own width from wrapping through rounding.
constexpr float kWrapTolerance = 0.005f;  // ems

TextLine TakeLine(Font& font, std::string_view text, std::size_t begin, float maxWidth) {
    Pen pen{font};
    std::optional<TextLine> upToLastSpace;
    std::size_t at = begin;
    while (at < text.size() && text[at] != '\n') {
        const TextLine soFar{begin, at, pen.x()};
        const char32_t character = ReadCharacter(text, at);
        if (character == ' ' && soFar.end > begin) {
            upToLastSpace = soFar;
        }
        pen.Write(character);
        // Testing soFar.end lets a line keep its first character however small maxWidth is, so
        // breaking always moves forward.
        if (pen.x() > maxWidth + kWrapTolerance && soFar.end > begin) {
            return upToLastSpace.value_or(TextLine{begin, soFar.end, soFar.width, true});
        }
    }
    return {begin, at, pen.x()};
}

}  // namespace

float Pen::Write(char32_t character) {
    const float start = m_x + m_font.Kerning(m_previous, character);
    m_x = start + m_font.GlyphOf(character).advance;
    m_previous = character;
    return start;
}

std::vector<TextLine> BreakIntoLines(Font& font, std::string_view text, float maxWidth) {
    std::vector<TextLine> lines{TakeLine(font, text, 0, maxWidth)};
    while (lines.back().end < text.size()) {
        const TextLine last = lines.back();
        // A split word goes on at `end` itself; otherwise the space or line feed standing there is
        // skipped. For "ab\n" the first line ends at 2 and the second begins at 3, an empty last
        // line.
        lines.push_back(TakeLine(font, text, last.splitsWord ? last.end : last.end + 1, maxWidth));
    }
    return lines;
}

float LineWidth(Font& font, std::string_view line) {
    return TakeLine(font, line, 0, kNoWrap).width;
}

std::size_t CaretNear(Font& font, std::string_view line, float x) {
    Pen pen{font};
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t before = at;
        const float start = pen.Write(ReadCharacter(line, at));
        if (x < (start + pen.x()) / 2) {
            return before;
        }
    }
    return line.size();
}

}  // namespace engine
