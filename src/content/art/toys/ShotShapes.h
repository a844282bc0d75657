#pragma once

#include "content/art/toys/ToyKit.h"
#include "core/data/Vocabulary.h"

namespace toys {

struct ShotLook {
    /// Centred on the origin, and flying towards -z.
    Shape (*shape)(int level);
    Color trail;
    float spin = 0;  // degrees per second about y
    /// Whether each level has a shape of its own. The others only grow, and so are drawn together.
    bool changesWithLevel = false;
};

ShotLook ShotLookOf(TowerType type);

}  // namespace toys
