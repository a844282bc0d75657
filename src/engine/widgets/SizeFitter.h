#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes a rectangle as large as its content: its layout or its text.
class SizeFitter final : public Component {
public:
    SizeFitter() = default;
    SizeFitter(bool width, bool height) : fitWidth(width), fitHeight(height) {}

    bool fitWidth = true;
    bool fitHeight = true;
    /// When set, the rectangle keeps this far from each side of its parent: its content gives way as far as it can,
    /// and then the whole is scaled down.
    std::optional<Vec2> marginInParent;

    Vec2 Fit(Vec2 size, Vec2 parentSize) const;
    float ScaleFor(Vec2 size, Vec2 parentSize) const;

private:
    Vec2 Room(Vec2 parentSize) const;
};

}  // namespace engine
