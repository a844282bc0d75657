#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Layout.h"

namespace engine {

class DrawList;
struct Placement;

/// Something that a canvas draws in an object's rectangle. An object has at most one; disabling it hides it and
/// leaves the children.
class Graphic : public Component {
public:
    Color color;
    /// Keeps taps from whatever lies behind it, the board included. A control does that by itself.
    bool takesTaps = false;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Draw(DrawList& list, const Placement& placement) const = 0;
    virtual Extent MeasureWidth() const { return {}; }
    virtual Extent MeasureHeight(float /*width*/) const { return {}; }
    /// What a player can read on it.
    virtual std::string_view Wording() const { return {}; }
};

}  // namespace engine
