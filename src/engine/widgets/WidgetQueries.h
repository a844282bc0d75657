#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

/// Questions about what the interface shows now. Positions are screen pixels from the bottom left.
namespace engine {

class SceneObject;

/// The topmost control, or graphic that takes taps, under a pixel.
SceneObject* WidgetAt(Vec2 pixel);
/// Whether the interface keeps a tap at this pixel from the world behind it.
inline bool IsPointerOverWidget(Vec2 pixel) {
    return WidgetAt(pixel) != nullptr;
}

/// The part of an object's rectangle that can be seen; empty when it is hidden, faded out, scrolled away,
/// off the screen or on no canvas.
std::optional<Rect> VisibleRectOf(const SceneObject& object);

/// A pixel at which a tap reaches the control that `object` is, lies in or holds; empty when there is none, as for a
/// hidden or covered button.
std::optional<Vec2> TapPointOf(const SceneObject& object);

struct VisibleText {
    SceneObject* object = nullptr;
    std::string text;
};

/// The texts that can be seen, or could be if nothing lay over them, from the back to the front.
std::vector<VisibleText> VisibleTexts();

}  // namespace engine
