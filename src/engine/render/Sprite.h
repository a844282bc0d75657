#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins, in the sprite's pixels, that keep their size when it is drawn sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture that never changes. Its pixels are painted when it is first drawn, and the renderer then packs them into
/// an atlas, so a sprite that is never seen costs next to nothing.
class Sprite {
public:
    /// Returns a texture of the sprite's size.
    using Painter = std::function<Texture()>;
    /// A painter in two stages. This one may run on any thread: it touches nothing that it does not own, and logs
    /// nothing. The painter that it returns finishes on the drawing thread.
    using Preparer = std::function<Painter()>;

    static SpritePtr Create(std::string name, int width, int height, Painter painter, SpriteBorder border = {});
    static SpritePtr Prepared(std::string name, int width, int height, Preparer preparer, SpriteBorder border = {});
    static SpritePtr Create(std::string name, Texture texture, SpriteBorder border = {});
    /// A square sprite from a formula. Its argument runs from (-1, -1) at the bottom left to (1, 1).
    static SpritePtr FromFormula(std::string name, int size, std::function<Color(Vec2)> formula);

    const std::string& name() const { return m_name; }
    Vec2 size() const { return Vec2(m_width, m_height); }
    const SpriteBorder& border() const { return m_border; }

    const Texture& texture() const;
    bool IsPainted() const { return !m_preparer && !m_painter; }

    /// Runs the preparers of those sprites that are not painted yet on a few threads at once, as the first frame of a
    /// scene would otherwise paint its many drawings one after the other. Returns once all have run.
    static void PrepareTogether(std::span<const Sprite* const> sprites);

private:
    Sprite() = default;

    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    SpriteBorder m_border;
    mutable Preparer m_preparer;  // empty once it has run
    mutable Painter m_painter;    // empty once it has run
    mutable Texture m_texture;
};

/// White shapes to tint, for particles, glows and markers.
enum class StockSprite { Disc, SoftDisc, Glow, Ring, Star, Sparkle, Streak };
SpritePtr GetStockSprite(StockSprite kind);

struct LoadedTexture {
    std::string name;  // empty for a sprite that is not worth listing, such as a glyph
    std::int64_t bytes = 0;
};

/// Every living sprite whose pixels have been painted.
std::vector<LoadedTexture> LoadedTextures();

}  // namespace engine
