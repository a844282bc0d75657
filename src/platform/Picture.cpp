/*
 * Turns PNG, JPEG and SVG bytes into pictures of tightly packed RGBA rows, and pictures back into
 * PNG files, by way of SDL surfaces. DecodePicture checks the size in the header before SDL_image
 * unpacks anything. Both ways in end in ToPicture, where a failed load arrives as a null surface
 * and becomes an empty result.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace platform {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr unsigned kLongestSide = 2000;  // pixels

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads `bytes` in place, so they must outlive it.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Picture> ToPicture(const Surface& decoded) {
    if (!decoded) {
        return std::nullopt;
    }
    const Surface surface{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!surface) {
        return std::nullopt;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * kBytesPerPixel;
    Picture picture{surface->w, surface->h, std::vector<std::uint8_t>(rowBytes * surface->h)};
    // Copied row by row because a surface may pad its rows: pitch can exceed rowBytes.
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes,
                    picture.rgba.data() + y * rowBytes);
    }
    return picture;
}

/// The big-endian number of `length` bytes at `offset`, as far as there are any.
unsigned NumberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    unsigned number = 0;
    // The bytes 07 d0 give 7 * 256 + 208 = 2000; an offset past the end gives 0.
    for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), length)) number = number << 8 | byte;
    return number;
}

// A small file can unpack into gigabytes, so its size is taken from its header first.

bool IsModestPng(std::string_view bytes) {
    constexpr std::size_t kHeaderName = 12, kWidth = 16, kHeight = 20;
    return bytes.find("IHDR") == kHeaderName &&
           std::max(NumberAt(bytes, kWidth, 4), NumberAt(bytes, kHeight, 4)) <= kLongestSide;
}

bool IsModestJpeg(std::string_view bytes) {
    constexpr unsigned kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2, kHuffmanTables = 0xffc4;
    constexpr unsigned kFirstTableOrNote = 0xffdb, kFillByte = 0xffff;
    constexpr std::size_t kLength = 2, kHeight = 5, kWidth = 7;
    // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker's: one at 2 with length 16 leads to 2 + 2 + 16 = 20. The offset grows each time,
    // and past the end the marker reads as 0, which returns false.
    for (std::size_t segment = 2;; segment += kLength + NumberAt(bytes, segment + kLength, 2)) {
        const unsigned marker = NumberAt(bytes, segment, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return std::max(NumberAt(bytes, segment + kWidth, 2), NumberAt(bytes, segment + kHeight, 2)) <=
                   kLongestSide;
        }
        // Tables and notes are stepped over; any other marker ahead of an accepted frame header
        // means refusal.
        if (marker != kHuffmanTables && (marker < kFirstTableOrNote || marker == kFillByte)) return false;
    }
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // IMG_isPNG and IMG_isJPG put the stream back where it was, so loading starts at the first
    // byte. Other formats are refused.
    if (!stream || !(IMG_isPNG(stream.get()) ? IsModestPng(bytes) : IMG_isJPG(stream.get()) && IsModestJpeg(bytes))) {
        return std::nullopt;
    }
    // The 0 leaves closing the stream to `stream`.
    return ToPicture({IMG_Load_RW(stream.get(), 0), SDL_FreeSurface});
}

std::optional<Picture> RasteriseSvg(std::string_view svg, int width, int height) {
    const Stream stream = Open(svg);
    if (!stream) {
        return std::nullopt;
    }
    return ToPicture({IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface});
}

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
    auto* pixels = const_cast<std::uint8_t*>(picture.rgba.data());  // the surface only reads them
    // The surface borrows the picture's pixels, so rgba must hold width * height * 4 bytes with no
    // gaps between rows.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32,
                                                             picture.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface};
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace platform
