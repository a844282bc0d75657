/*
 * Gives each sprite a cell in a large texture and remembers where it lies. A first request paints
 * the sprite, reserves a cell, and uploads a premultiplied copy at every mip level; later requests
 * are a lookup by address. Dead sprites must therefore be forgotten before a new one at the same
 * address is looked up.
 */
#include "engine/render/gl/Atlas.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;  // the most that OpenGL ES 3.0 promises
constexpr int kMipLevels = 4;
constexpr int kAlignment = 1 << (kMipLevels - 1);  // so that no texel of any level belongs to two sprites
constexpr int kMargin = kAlignment / 2;            // repeats the sprite's edge, for filtering

// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays.
int Aligned(int length) {
    return (length + kAlignment - 1) / kAlignment * kAlignment;
}

// A sprite of 100 by 20 needs 108 by 28 with its margins, and so takes a cell of 112 by 32.
glm::ivec2 CellFor(const Texture& texture) {
    return {Aligned(texture.width + 2 * kMargin), Aligned(texture.height + 2 * kMargin)};
}

Texture PremultipliedCell(const Texture& source) {
    const glm::ivec2 size = CellFor(source);
    Texture cell(size.x, size.y);
    // Without pixels there is no edge to repeat, and the clamps below would have an upper bound of
    // -1.
    if (source.pixels.empty()) return cell;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel pixel =
                source.At(std::clamp(x - kMargin, 0, source.width - 1), std::clamp(y - kMargin, 0, source.height - 1));
            // Adding 127 rounds to the nearest value. Premultiplying comes before the halving, so
            // transparent pixels lend no colour to the smaller levels.
            const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            cell.At(x, y) = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return cell;
}

// Needs even sides. Cells are multiples of 8, so three halvings come out exact.
Texture Halved(const Texture& source) {
    Texture half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &source.At(2 * x, 2 * y);
            const Pixel* lower = upper + source.width;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

}  // namespace

const Atlas::Place& Atlas::PlaceOf(const SpritePtr& sprite) {
    if (const auto found = m_entries.find(sprite.get()); found != m_entries.end()) return found->second.place;

    const Texture& texture = sprite->texture();
    const glm::ivec2 cell = CellFor(texture);
    const auto [page, corner] = Allocate(cell);
    Texture mip = PremultipliedCell(texture);
    for (int level = 0; level < kMipLevels; ++level) {
        if (level > 0) mip = Halved(mip);
        // Writes to the page that Allocate left bound. Corners are multiples of 8, so the shifts
        // lose nothing.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, mip.width, mip.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, mip.pixels.data());
    }

    // A texture's rows run downwards, so v does too.
    const Vec2 pageSize = page->size;
    // Starts at the sprite's lower edge and goes up with a negative height. For 100 by 20 in a
    // cell at (0, 0), v runs from 24/2048 to 4/2048.
    const Place place{page->texture, Vec2(corner + kMargin + glm::ivec2(0, texture.height)) / pageSize,
                      Vec2(texture.width, -texture.height) / pageSize};
    // The reference survives later insertions into the map, but not the removal of its entry.
    return (m_entries[sprite.get()] = {sprite, place, static_cast<long>(cell.x) * cell.y}).place;
}

void Atlas::ForgetDeadSprites() {
    long livingArea = 0;
    std::erase_if(m_entries, [&](const auto& entry) {
        const bool isDead = entry.second.source.expired();
        (isDead ? m_deadArea : livingArea) += entry.second.area;
        return isDead;
    });
    // Starting over drops the living places too, and those sprites are uploaded again when next
    // requested. It waits for a second page, as a single one has nothing to give back.
    if (m_pages.size() > 1 && m_deadArea > livingArea) *this = Atlas();
}

std::pair<const Atlas::Page*, glm::ivec2> Atlas::Allocate(glm::ivec2 cell) {
    for (Page& page : m_pages) {
        if (const auto corner = page.Allocate(cell)) {
            glBindTexture(GL_TEXTURE_2D, page.texture);
            return {&page, *corner};
        }
    }
    // A cell larger than the usual page gets a page that fits it, so the unchecked Allocate below
    // succeeds. Adding a page may move the others, so the returned pointer holds only until the
    // next one is added.
    Page& page = m_pages.emplace_back(Page{glm::max(cell, kPageSize)});
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, page.size.x, page.size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return {&page, *page.Allocate(cell)};
}

std::optional<glm::ivec2> Atlas::Page::Allocate(glm::ivec2 cell) {
    for (Shelf& shelf : shelves) {
        // The cell must fill more than half of the shelf's height, which limits waste: one 32 high
        // goes on shelves from 32 to 56 high.
        const bool suits = cell.y <= shelf.height && 2 * cell.y > shelf.height;
        if (!suits || shelf.usedWidth + cell.x > size.x) continue;
        // Returns the old width as the cell's x while advancing it past the cell.
        return glm::ivec2(std::exchange(shelf.usedWidth, shelf.usedWidth + cell.x), shelf.y);
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (cell.x > size.x || y + cell.y > size.y) return std::nullopt;
    shelves.push_back({y, cell.y, cell.x});
    return glm::ivec2(0, y);
}

}  // namespace engine
