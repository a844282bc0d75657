#pragma once

#include "content/art/toys/ToyKit.h"
#include "core/data/Vocabulary.h"

namespace toys {

/// What the roruze of one world wear.
struct Costume {
    /// Stands on the origin, and is small enough to leave the ears free and to vanish under a hat.
    Shape headwear;
    /// Fits a rozed's ball around the origin.
    Shape clothes;
};

Costume CostumeOf(Zi2Tileset tileset);

/// Stands on the origin.
Shape Hat(HatType hat);

/// Moves headwear or a hat to the top of a rozed's ball, pushed back off the eyes.
Shape OnHead(const Shape& headwear);

}  // namespace toys
