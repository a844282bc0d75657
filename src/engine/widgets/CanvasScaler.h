#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Sizes the units of its canvas, and of the canvases below it that have no scaler, so that the screen measures
/// `referenceResolution`. Without one a unit is a pixel.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1600, 900};
    float matchWidthOrHeight = 1;  // 0 keeps the reference width, 1 the reference height

    float PixelsPerUnit() const;
};

}  // namespace engine
