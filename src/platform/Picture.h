#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// Red, green, blue and straight alpha for each pixel, rows from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Reads a PNG or JPEG file's bytes. Empty for anything else, and for one with a side of over 2000 pixels.
std::optional<Picture> DecodePicture(std::string_view bytes);
/// Draws an SVG document as large as fits the size.
std::optional<Picture> RasteriseSvg(std::string_view svg, int width, int height);
/// Writes a PNG file. False when it could not be written.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace platform
