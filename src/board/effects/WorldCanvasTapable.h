#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Graphic.h"

/// Lets an element of a canvas in the world take taps without showing anything.
class WorldCanvasTapable final : public Graphic {
public:
    WorldCanvasTapable() { takesTaps = true; }

    void Draw(DrawList&, const Placement&) const override {}
};
