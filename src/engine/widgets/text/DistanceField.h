#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Texture.h"

namespace engine {

/// Turns a shape's coverage (`width` values a row) into a white texture of half its resolution, with a margin of
/// `reach` texels all round. Alpha is a half on the shape's edge and falls to nothing `reach` texels outside it.
Texture MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int reach);

}  // namespace engine
