#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/LayoutInput.h"

namespace engine {

/// An object's wishes towards the layout or SizeFitter that sizes it.
class LayoutElement final : public Component {
public:
    LayoutInput<float> minWidth{this, 0}, minHeight{this, 0};
    /// Above 0, in place of its content's size. Unlike a fixed size, it gives way when room is short.
    LayoutInput<float> preferredWidth{this, 0}, preferredHeight{this, 0};
    /// Its share of the room that is left over.
    LayoutInput<float> flexibleWidth{this, 0}, flexibleHeight{this, 0};
    /// Leaves it to its anchors, as for a background or a badge.
    LayoutInput<bool> ignoreLayout{this, false};
};

}  // namespace engine
