#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace platform {
class Typeface;
}

namespace engine {

/// Measures are ems, y up from the baseline.
struct Glyph {
    float advance = 0;
    Rect quad{};
    SpritePtr field{};  // none for a character without ink
};

/// The game's one font, as distance fields, which stay sharp at every size. Reach it through `Shared<Font>()`.
class Font {
public:
    static constexpr float kCapitalHeight = 0.73f;  // ems
    static constexpr float kFieldReach = 0.1875f;   // ems from a glyph's edge to where its field ends

    Font();
    ~Font();

    /// A character that the font lacks shows as a question mark.
    const Glyph& GlyphOf(char32_t character);
    float Kerning(char32_t first, char32_t second);

private:
    Glyph MakeGlyph(char32_t character) const;

    std::shared_ptr<platform::Typeface> m_typeface;  // shared with the sprites that are not painted yet
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, float> m_kerning;
};

}  // namespace engine
