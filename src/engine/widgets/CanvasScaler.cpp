/*
 * Works out how many pixels a canvas unit takes from the screen's size.
 */
#include "engine/widgets/CanvasScaler.h"

#include "platform/Screen.h"

namespace engine {

float CanvasScaler::PixelsPerUnit() const {
    const Vec2 ratio = Vec2(platform::ScreenSize()) / referenceResolution;
    // A weighted geometric mean: ratios of 2 and 1 at a match of 0.5 give 1.41.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace engine
