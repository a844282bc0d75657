#pragma once

#include "content/art/toys/ToyKit.h"
#include "core/data/Vocabulary.h"

namespace toys {

/// The radius of the ball that every rozed and every costume is modelled on, before its kind stretches it.
inline constexpr float kRozedRadius = 32;

enum class Ears { Pointed, Round, Long, Floppy, Swept };
enum class Rank { Minion, Boss, Megaboss };

struct RozedLook {
    Color fur;
    Ears ears;
    Rank rank;
    Vec3 stretch;
    float stepsPerSecond;

    /// Its stretch together with the size of its rank.
    Vec3 Scale() const;
};

RozedLook RozedLookOf(RozedType type);

/// Dressed for its world, centred on the origin and not yet scaled.
Shape RozedBody(Zi2Tileset tileset, RozedType type);
/// White, to be tinted.
Shape RozedFoot();

}  // namespace toys
