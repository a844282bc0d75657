#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/LayoutInput.h"

namespace engine {

/// Makes a rectangle as large as its content: its layout or its text.
class SizeFitter final : public Component {
public:
    SizeFitter() = default;
    SizeFitter(bool width, bool height) : fitWidth(this, width), fitHeight(this, height) {}

    LayoutInput<bool> fitWidth{this, true};
    LayoutInput<bool> fitHeight{this, true};
    /// When set, the rectangle keeps this far from each side of its parent: its content gives way as far as it can,
    /// and then the whole is scaled down.
    LayoutInput<std::optional<Vec2>> marginInParent{this, std::nullopt};

    Vec2 Fit(Vec2 size, Vec2 parentSize) const;
    float ScaleFor(Vec2 size, Vec2 parentSize) const;

private:
    Vec2 Room(Vec2 parentSize) const;
};

}  // namespace engine
