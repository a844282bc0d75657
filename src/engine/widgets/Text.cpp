/*
 * Measures, wraps and draws a string in the shared font. Widths are kept in ems, so one
 * measurement serves every font size. Drawing first picks a size that fits the area, then takes
 * the lines wrapped for that size and paints them through a GlyphRun. Natural widths last until
 * the text changes, and lines until another wrap width is asked for.
 */
#include "engine/widgets/Text.h"

#include "engine/Shared.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/GlyphRun.h"

namespace engine {

namespace {

constexpr float kShrinkStep = 0.94f;
/// Anything longer, such as an address, is broken up rather than given room.
constexpr float kLongestKeptWord = 8;      // ems
constexpr float kHeightTolerance = 0.01f;  // ems

float LongestLine(Font& font, std::string_view text) {
    float longest = 0;
    for (const TextLine& line : BreakIntoLines(font, text, kNoWrap)) longest = std::max(longest, line.width);
    return longest;
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    m_natural.reset();
    // Lines are resolved against m_text when drawn, so those of the old text must not outlive it.
    m_lines.clear();
    MarkLayoutChanged();
}

void Text::Draw(DrawList& list, const Placement& placement) const {
    if (m_text.empty() || color.a <= 0) return;
    const Rect& area = placement.area;
    const float size = SizeThatFits(area.Size());
    // This refers to the cache itself, so Lines must not be called with another width until the
    // drawing is done.
    const std::vector<TextLine>& lines = Lines(area.Size().x, size);
    const float step = size * lineHeight;

    GlyphRun run{Shared<Font>(), size};
    // The middle of the first line. In an area 100 high, two lines with a step of 30 leave 40
    // free; centred, 20 of it goes above, and y starts 35 below the top. Text that is too high
    // makes the free part negative and stands out.
    float y = area.max.y - (area.Size().y - step * static_cast<float>(lines.size())) * (1 - alignment.y) - step / 2;
    for (const TextLine& line : lines) {
        run.AddLine(line.Of(m_text), {area.min.x + (area.Size().x - line.width * size) * alignment.x, y});
        y -= step;
    }

    // An outline shows through a faded text, so it fades faster.
    const float opacity = color.a * placement.tint.a;
    // Paint applies the tint once more: with both alphas at 0.5 the letters get 0.25, and a solid
    // outline gets 0.0625, the square of that.
    const Color outline = outlineColor.WithAlpha(outlineColor.a * color.a * opacity);
    if (shadowDrop > 0) run.Paint(list, placement, outline, outlineWidth, {0, -shadowDrop});
    if (outlineWidth > 0) run.Paint(list, placement, outline, outlineWidth);
    run.Paint(list, placement, color);
}

Extent Text::MeasureWidth() const {
    const float narrowest = wrap ? Natural().longestWord : Natural().longestLine;
    return {narrowest * fontSize * Shrinkage(), Natural().longestLine * fontSize};
}

Extent Text::MeasureHeight(float width) const {
    const float height = static_cast<float>(Lines(width, fontSize).size()) * lineHeight * fontSize;
    return {height * Shrinkage(), height};
}

const Text::NaturalWidths& Text::Natural() const {
    if (!m_natural) {
        // With a break for every space, the longest line is the longest word.
        std::string wordPerLine = m_text;
        std::replace(wordPerLine.begin(), wordPerLine.end(), ' ', '\n');
        Font& font = Shared<Font>();
        m_natural = {LongestLine(font, m_text), std::min(LongestLine(font, wordPerLine), kLongestKeptWord)};
    }
    return *m_natural;
}

const std::vector<TextLine>& Text::Lines(float width, float size) const {
    // A width that holds the longest line counts as no wrapping, so all such widths share one
    // cached result.
    const bool wraps = wrap && width > 0 && width / size < Natural().longestLine;
    const float ems = wraps ? width / size : kNoWrap;
    if (m_lines.empty() || ems != m_linesWidth) {
        m_lines = BreakIntoLines(Shared<Font>(), m_text, ems);
        m_linesWidth = ems;
    }
    return m_lines;
}

float Text::SizeThatFits(Vec2 room) const {
    if (minFontSize <= 0 || room.x <= 0) return fontSize;
    const auto isTooHigh = [&](float size) {
        // The tolerance keeps rounding from shrinking a text whose area was measured from the same
        // lines.
        const float ems = static_cast<float>(Lines(room.x, size).size()) * lineHeight - kHeightTolerance;
        return room.y > 0 && ems * size > room.y;
    };
    // The width gives its limit directly. The height is approached in steps, because a smaller
    // size can also change the number of lines: from 32 it tries 30.08, then about 28.3.
    float size = std::min(*fontSize, room.x / (wrap ? Natural().longestWord : Natural().longestLine));
    while (size > minFontSize && isTooHigh(size)) size *= kShrinkStep;
    // The last step may pass below the minimum. The bound is the smaller of minFontSize and
    // fontSize, so this brings the size back without enlarging a font that began below the
    // minimum.
    return std::max(size, fontSize * Shrinkage());
}

}  // namespace engine
