#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

constexpr bool IsPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

constexpr bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

inline constexpr glm::ivec2 kDefaultScreenSize{1280, 720};

/// In pixels, at least 1 each way.
glm::ivec2 ScreenSize();
inline int ScreenWidth() {
    return ScreenSize().x;
}
inline int ScreenHeight() {
    return ScreenSize().y;
}
/// Follows the screen's shape: Portrait when it is taller than wide, else LandscapeLeft.
ScreenOrientation CurrentOrientation();

/// For the window, or whatever stands in for it.
void SetScreenSize(glm::ivec2 size);
/// Reads "1280x720"; empty for anything that is not a usable size.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool KeepsDisplayAwake();
void KeepDisplayAwake(bool awake);

/// Whether the screen may follow the device into all four orientations, or must stay as it is.
bool AutoRotationIsAllowed();
void AllowAutoRotation(bool allowed);

}  // namespace platform
