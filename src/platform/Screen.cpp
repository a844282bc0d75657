/*
 * Holds the screen's size, frame rate and display wishes as one state for the run. The setters
 * only store, and raise size and rate to at least 1; whoever drives the display has to read the
 * values back. Parsing text is separate and stores nothing.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <charconv>

#include "platform/RunState.h"

namespace platform {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

struct ScreenState {
    glm::ivec2 size = kDefaultScreenSize;
    int targetFrameRate = 30;
    bool keepsDisplayAwake = false;
    bool autoRotationIsAllowed = true;
};

std::optional<int> ParseSide(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    // The number must fill the text, so the "720x2" left of "1280x720x2" is refused. Empty text
    // and a number too big for an int both get past this line, but leave pixels at 0 for the range
    // check to turn away.
    if (std::from_chars(text.data(), end, pixels).ptr != end) return std::nullopt;
    if (pixels < kShortestSide || pixels > kLongestSide) return std::nullopt;
    return pixels;
}

}  // namespace

glm::ivec2 ScreenSize() {
    return RunState<ScreenState>().size;
}

ScreenOrientation CurrentOrientation() {
    return ScreenWidth() < ScreenHeight() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void SetScreenSize(glm::ivec2 size) {
    // Other code divides by the width and by the shorter side, so neither may become 0.
    RunState<ScreenState>().size = {std::max(size.x, 1), std::max(size.y, 1)};
}

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

int TargetFrameRate() {
    return RunState<ScreenState>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    RunState<ScreenState>().targetFrameRate = std::max(framesPerSecond, 1);
}

bool KeepsDisplayAwake() {
    return RunState<ScreenState>().keepsDisplayAwake;
}

void KeepDisplayAwake(bool awake) {
    RunState<ScreenState>().keepsDisplayAwake = awake;
}

bool AutoRotationIsAllowed() {
    return RunState<ScreenState>().autoRotationIsAllowed;
}

void AllowAutoRotation(bool allowed) {
    RunState<ScreenState>().autoRotationIsAllowed = allowed;
}

}  // namespace platform
