/*
 * Opens a font through SDL_ttf and answers questions about its glyphs: presence, box, kerning and
 * coverage. The public methods take the lock in Face before they touch the font, then use its
 * unlocked helpers. Kerning comes from the widths of short framed runs, and rasterising cuts the
 * ink's box out of a rendered line.
 */
#include "platform/Typeface.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace platform {

namespace {

/// Kerns with nothing, so it can frame a pair that is being measured.
constexpr Uint16 kFence = '|';

}  // namespace

struct Typeface::Face {
    // SDL_ttf counts its inits, so every face pairs one with its own TTF_Quit and the library
    // stays up until the last face goes.
    Face() { TTF_Init(); }
    ~Face() {
        if (font) {
            TTF_CloseFont(font);
        }
        TTF_Quit();
    }

    // The caller must hold `use`. The mutex is not recursive, so Rasterise comes here and not to
    // the public method of the same name.
    Metrics MetricsOf(char32_t character) const {
        Metrics metrics;
        TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top,
                           &metrics.advance);
        return metrics;
    }

    int FencedWidth(char32_t first, char32_t second) const {
        const std::array<Uint16, 5> run{kFence, static_cast<Uint16>(first), static_cast<Uint16>(second), kFence, 0};
        int width = 0;
        TTF_SizeUNICODE(font, run.data(), &width, nullptr);
        return width;
    }

    TTF_Font* font = nullptr;
    mutable std::mutex use;  // glyphs are rasterised on several threads
};

Typeface::Typeface(const std::filesystem::path& file, int pixelsPerEm) : m_face(std::make_unique<Face>()) {
    m_face->font = TTF_OpenFont(file.c_str(), pixelsPerEm);
    if (!m_face->font) {
        throw std::runtime_error(fmt::format("cannot open the font {}: {}", file.string(), TTF_GetError()));
    }
    TTF_SetFontHinting(m_face->font, TTF_HINTING_NONE);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    const std::scoped_lock lock(m_face->use);
    return TTF_GlyphIsProvided32(m_face->font, character) != 0;
}

Typeface::Metrics Typeface::MetricsOf(char32_t character) const {
    const std::scoped_lock lock(m_face->use);
    return m_face->MetricsOf(character);
}

// SDL's own query reads only the old kerning table, which OpenType fonts leave out; shaping a run reads the new one.
int Typeface::Kerning(char32_t first, char32_t second) const {
    // An f may merge with the next letter into a single ligature glyph, whose width would pass for
    // kerning.
    const bool mayLigate = first == 'f';
    if (mayLigate) {
        return 0;
    }
    const std::scoped_lock lock(m_face->use);
    // The plain widths cancel out and leave the kerning. With a fence 4 wide, two letters 10 wide
    // and a kerning of -2: 26 + 16 - 22 - 22 = -2.
    return m_face->FencedWidth(first, second) + m_face->FencedWidth(kFence, kFence) -
           m_face->FencedWidth(first, kFence) - m_face->FencedWidth(kFence, second);
}

std::vector<std::uint8_t> Typeface::Rasterise(char32_t character) const {
    const std::scoped_lock lock(m_face->use);
    const Metrics box = m_face->MetricsOf(character);
    const int width = box.right - box.left;
    const int height = box.top - box.bottom;
    // Starts as all zeros, so whatever the copy below does not reach counts as uncovered.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line{
        TTF_RenderGlyph32_Shaded(m_face->font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
    if (!line) {
        return coverage;
    }
    // The surface holds a whole line, moved right or down where the ink would stick out of it.
    const int firstColumn = std::max(box.left, 0);
    // With an ascent of 20, ink that tops out at 15 starts in row 5; ink that reaches 22 has
    // pushed the line down and starts in row 0.
    const int firstRow = std::max(TTF_FontAscent(m_face->font) - box.top, 0);
    const int columns = std::clamp(line->w - firstColumn, 0, width);
    for (int y = 0; y < std::min(height, line->h - firstRow); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(line->pixels) + (firstRow + y) * line->pitch;
        std::copy_n(row + firstColumn, columns, coverage.begin() + y * width);
    }
    return coverage;
}

}  // namespace platform
