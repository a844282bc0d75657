#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class DrawList;
class Font;
struct Glyph;
struct Placement;

/// Glyphs that have been given their places, ready to be painted once for each layer of a text's look.
class GlyphRun {
public:
    GlyphRun(Font& font, float fontSize) : m_font(font), m_fontSize(fontSize) {}

    /// `start` is the left end of the line, halfway up its capitals. Glyphs beyond `left` and `right` are left out.
    void AddLine(std::string_view line, Vec2 start, float left = -std::numeric_limits<float>::infinity(),
                 float right = std::numeric_limits<float>::infinity());

    /// `swell` thickens the glyphs and `offset` moves them, both in ems.
    void Paint(DrawList& list, const Placement& placement, Color color, float swell = 0, Vec2 offset = Vec2{0}) const;

private:
    struct Placed {
        const Glyph* glyph;
        Vec2 origin;
    };

    Font& m_font;
    float m_fontSize;
    std::vector<Placed> m_glyphs;
};

}  // namespace engine
