/*
 * Places glyphs once and paints them as often as needed, with another colour, swell or offset, as
 * Text does for shadow, outline and letters. It keeps pointers to the font's glyphs, so the font
 * has to outlive it.
 */
#include "engine/widgets/text/GlyphRun.h"

#include "engine/widgets/Placement.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextLines.h"
#include "engine/widgets/text/Utf8.h"

namespace engine {

namespace {

/// Leaves the rest of the field for smoothing the edge.
constexpr float kLargestSwell = 0.8f * Font::kFieldReach;

}  // namespace

void GlyphRun::AddLine(std::string_view line, Vec2 start, float left, float right) {
    // `start.y` is the middle of the capitals: at size 100 the baseline lies 36.5 below it.
    const float baseline = start.y - m_fontSize * Font::kCapitalHeight / 2;
    Pen pen{m_font};
    for (std::size_t at = 0; at < line.size();) {
        const char32_t character = ReadCharacter(line, at);
        const float x = start.x + pen.Write(character) * m_fontSize;
        // Beyond the right end the line can stop. Glyphs before the left end are still written,
        // since the pen has to pass them.
        if (x > right) break;
        const Glyph& glyph = m_font.GlyphOf(character);
        if (glyph.field && x + glyph.advance * m_fontSize >= left) m_glyphs.push_back({&glyph, {x, baseline}});
    }
}

void GlyphRun::Paint(DrawList& list, const Placement& placement, Color color, float swell, Vec2 offset) const {
    const Color shade = color * placement.tint;
    if (shade.a <= 0) return;
    // A swell moves the edge outwards in the field: none gives 0.5, half the reach 0.25, and the
    // largest 0.1.
    Brush brush{.distanceEdge = 0.5f - 0.5f * std::min(swell, kLargestSwell) / Font::kFieldReach,
                .greyscale = placement.greyscale};
    for (const auto& [glyph, origin] : m_glyphs) {
        brush.sprite = glyph->field;
        const Rect quad{origin + (glyph->quad.min + offset) * m_fontSize,
                        origin + (glyph->quad.max + offset) * m_fontSize};
        list.AddQuad(brush, placement.Corners(quad), shade);
    }
}

}  // namespace engine
