#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite `size` pixels large from the text of an SVG document, which is not read until the sprite is drawn.
SpritePtr SpriteFromSvg(std::string name, std::string svg, glm::ivec2 size, SpriteBorder border = {});

/// The shipped drawing assets/`path`.svg, as in "icons/Coin", made once and shared. The longer side of its view box
/// becomes `pixels` long. Empty, and logged, when there is no such file.
SpritePtr LoadSvgSprite(std::string_view path, int pixels = 192);

/// From the bytes of a PNG or JPEG file; empty when they are neither.
SpritePtr SpriteFromPicture(std::string name, std::string_view bytes);

/// Sprites by resource path, each made on first use.
void RegisterSprite(std::string_view path, std::function<SpritePtr()> make);
/// Empty when nothing is registered there.
SpritePtr FindSprite(std::string_view path);

}  // namespace engine
