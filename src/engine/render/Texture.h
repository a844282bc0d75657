#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// Eight bits a channel, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// A picture in main memory. Rows run from the top down, as in an image file.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Texture() = default;
    Texture(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
