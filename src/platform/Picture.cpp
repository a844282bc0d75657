#include "platform/Picture.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace platform {

namespace {

constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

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
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes,
                    picture.rgba.data() + y * rowBytes);
    }
    return picture;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
    const Stream stream = Open(bytes);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) {
        return std::nullopt;
    }
    return ToPicture({IMG_Load_RW(stream.get(), 0), SDL_FreeSurface});
}

std::optional<Picture> RasteriseSvg(std::string_view svg, int width, int height) {
    const Stream stream = Open(svg);
    if (!stream) {
        return std::nullopt;
    }
    return ToPicture({IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface});
}

}  // namespace platform
