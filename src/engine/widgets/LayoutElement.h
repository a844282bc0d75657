#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An object's wishes towards the layout or SizeFitter that sizes it.
class LayoutElement final : public Component {
public:
    float minWidth = 0, minHeight = 0;
    /// Above 0, in place of its content's size. Unlike a fixed size, it gives way when room is short.
    float preferredWidth = 0, preferredHeight = 0;
    /// Its share of the room that is left over.
    float flexibleWidth = 0, flexibleHeight = 0;
    /// Leaves it to its anchors, as for a background or a badge.
    bool ignoreLayout = false;
};

}  // namespace engine
