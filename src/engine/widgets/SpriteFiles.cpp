/*
 * Makes sprites from SVG text, shipped drawings and encoded pictures, and keeps them by path in
 * Resources. An SVG is handed to its sprite as two nested functions: the outer one rasterises, and
 * the one it returns builds the texture. A picture is decoded at once instead, since its size has
 * to be known first.
 */
#include "engine/widgets/SpriteFiles.h"

#include <sstream>
#include <utility>

#include "engine/Resources.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Picture.h"

namespace engine {

namespace {

/// What does not fit is cut off, and what is missing stays clear.
Texture ToTexture(const platform::Picture& picture, glm::ivec2 size) {
    Texture texture{size.x, size.y};
    for (int y = 0; y < std::min(size.y, picture.height); ++y) {
        // Rows are found by the picture's own width, as the texture may be narrower or wider.
        const std::uint8_t* rgba = picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4;
        for (int x = 0; x < std::min(size.x, picture.width); ++x, rgba += 4) {
            texture.At(x, y) = {rgba[0], rgba[1], rgba[2], rgba[3]};
        }
    }
    return texture;
}

/// Square for a document that gives none.
Vec2 ViewBoxSize(const std::string& svg) {
    constexpr std::string_view kAttribute = "viewBox=";
    const std::size_t at = svg.find(kAttribute);
    if (at == std::string::npos) return Vec2{1};
    std::istringstream numbers{svg.substr(at + kAttribute.size())};
    // The quote takes up the opening mark, of either kind, so that `"0 0 64 32"` gives 64 by 32. A
    // number that cannot be read leaves the size at zero, which falls back to the square.
    char quote = 0;
    Vec2 origin{0}, size{0};
    numbers >> quote >> origin.x >> origin.y >> size.x >> size.y;
    return size.x > 0 && size.y > 0 ? size : Vec2{1};
}

SpritePtr ReadSvgSprite(const std::string& path, int pixels) {
    std::optional<std::string> svg = platform::ReadFile(platform::ShippedFolder() / "assets" / (path + ".svg"));
    if (!svg) {
        platform::LogError("Drawing not found! ({})", path);
        return nullptr;
    }
    const Vec2 box = ViewBoxSize(*svg);
    // A box of 64 by 32 at 192 pixels becomes 192 by 96. Rounding up keeps a very thin drawing at
    // least one pixel across.
    const glm::ivec2 size = glm::ceil(box / std::max(box.x, box.y) * static_cast<float>(pixels));
    return SpriteFromSvg(path, std::move(*svg), size);
}

}  // namespace

SpritePtr SpriteFromSvg(std::string name, std::string svg, glm::ivec2 size, SpriteBorder border) {
    // The name is copied here, not moved, because the sprite itself takes it below.
    auto prepare = [name, svg = std::move(svg), size]() -> Sprite::Painter {
        std::optional<platform::Picture> picture = platform::RasteriseSvg(svg, size.x, size.y);
        return [name, size, picture = std::move(picture)] {
            // A failure is carried this far as an empty optional. A default picture then stands
            // in, so the sprite still gets a texture of the size it was declared with.
            if (!picture) platform::LogError("The drawing {} cannot be read", name);
            return ToTexture(picture.value_or(platform::Picture{}), size);
        };
    };
    return Sprite::Prepared(std::move(name), size.x, size.y, std::move(prepare), border);
}

SpritePtr LoadSvgSprite(std::string_view path, int pixels) {
    // The pixel size is part of the key, so one drawing at two sizes is two sprites. The maker
    // holds its own copy of the path and does not depend on the caller's view.
    return Resources::Cached<SpritePtr>(fmt::format("assets/{}@{}", path, pixels),
                                        [file = std::string{path}, pixels] { return ReadSvgSprite(file, pixels); });
}

SpritePtr SpriteFromPicture(std::string name, std::string_view bytes) {
    const std::optional<platform::Picture> picture = platform::DecodePicture(bytes);
    if (!picture) return nullptr;
    return Sprite::Create(std::move(name), ToTexture(*picture, {picture->width, picture->height}));
}

void RegisterSprite(std::string_view path, std::function<SpritePtr()> make) {
    Resources::Register<SpritePtr>(path, std::move(make));
}

SpritePtr FindSprite(std::string_view path) {
    const SpritePtr* sprite = Resources::Find<SpritePtr>(path);
    return sprite ? *sprite : nullptr;
}

}  // namespace engine
