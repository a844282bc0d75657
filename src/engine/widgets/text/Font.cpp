/*
 * Supplies glyphs and kerning in ems, each worked out at the first request and then kept. A
 * glyph's measures are ready at once, while its distance field is left to functions held by its
 * sprite, so text can be laid out before anything is rasterised.
 */
#include "engine/widgets/text/Font.h"

#include <utility>

#include "engine/widgets/text/DistanceField.h"
#include "platform/Files.h"
#include "platform/Typeface.h"

namespace engine {

namespace {

constexpr const char* kFontFile = "fonts/Dosis-ExtraBold.otf";
constexpr int kTexelsPerEm = 64;
// Twice the texels, because MakeDistanceField halves the resolution.
constexpr int kPixelsPerEm = 2 * kTexelsPerEm;
// Exactly 12, so the margin in texels matches the one in ems that widens the quad.
constexpr int kReachTexels = static_cast<int>(Font::kFieldReach * kTexelsPerEm);
constexpr char32_t kLastKernedCharacter = 0xff;
/// Outlines would close up the font's own narrow space.
constexpr float kSpaceWidth = 0.27f;  // ems

/// The font's zero has a dot in it, and reads as an eight at small sizes.
char32_t ShapeOf(char32_t character) {
    return character == '0' ? 'O' : character;
}

}  // namespace

Font::Font() : m_typeface(std::make_shared<platform::Typeface>(platform::ShippedFolder() / kFontFile, kPixelsPerEm)) {}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
    if (character < ' ') {
        character = ' ';
    }
    if (const auto known = m_glyphs.find(character); known != m_glyphs.end()) {
        return known->second;
    }
    // Finished before the insertion below, since the call for the question mark may add to the
    // same map. The typeface must have that character, or this would not end.
    Glyph glyph = m_typeface->Has(character) ? MakeGlyph(ShapeOf(character)) : GlyphOf('?');
    // Growth of the map does not move its elements, so the pointers that a GlyphRun keeps stay
    // valid.
    return m_glyphs.emplace(character, std::move(glyph)).first->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    // Pairs with a space, or with a character past the limit, stay out of the map.
    if (std::min(first, second) <= ' ' || std::max(first, second) > kLastKernedCharacter) {
        return 0;
    }
    // The first character fills the upper half of the key, so AV and VA are separate pairs.
    const auto [entry, isNew] = m_kerning.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew) {
        entry->second = static_cast<float>(m_typeface->Kerning(ShapeOf(first), ShapeOf(second))) / kPixelsPerEm;
    }
    return entry->second;
}

Glyph Font::MakeGlyph(char32_t character) const {
    if (character == ' ') return {kSpaceWidth};
    const platform::Typeface::Metrics box = m_typeface->MetricsOf(character);
    Glyph glyph{static_cast<float>(box.advance) / kPixelsPerEm};
    const glm::ivec2 ink{box.right - box.left, box.top - box.bottom};
    if (ink.x <= 0 || ink.y <= 0) {
        return glyph;
    }
    // Has to equal the size that MakeDistanceField arrives at: ink 13 pixels wide gives 7 + 24 =
    // 31 texels.
    const glm::ivec2 texels = (ink + 1) / 2 + 2 * kReachTexels;
    const Vec2 size = Vec2(texels) / float{kTexelsPerEm};
    // The ink's corner, moved out by the field's reach, so that the quad takes in the margin.
    const Vec2 topLeft = Vec2(box.left, box.top) / float{kPixelsPerEm} + Vec2{-kFieldReach, kFieldReach};
    glyph.quad = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};
    glyph.field =
        Sprite::Prepared("", texels.x, texels.y, [typeface = m_typeface, character, ink]() -> Sprite::Painter {
            // The painter runs once, so it may give its field away.
            return [field = MakeDistanceField(typeface->Rasterise(character), ink.x, kReachTexels)]() mutable {
                return std::move(field);
            };
        });
    return glyph;
}

}  // namespace engine
