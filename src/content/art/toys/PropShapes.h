#pragma once

#include <optional>
#include <vector>

#include "content/art/toys/ToyKit.h"
#include "core/data/Vocabulary.h"

namespace toys {

/// The jar's foot, lid and far side.
Shape JarFittings();
/// See-through.
Shape JarGlass();
Shape JarCookie();

struct CookiePlace {
    Vec3 position;
    Vec3 angles;
};

/// Ten, from the bottom up.
std::vector<CookiePlace> JarCookiePlaces();

Shape DoorFrame(DoodadType type);
Shape DoorLeaf(DoodadType type);

struct Present {
    Shape box;
    Shape contents;
};

/// None for the other kinds.
std::optional<Present> PresentOf(DoodadType type);

/// The whole of anything that stands on a tile and looks the same in every world; empty for the other kinds.
Shape PropShape(DoodadType type);

/// Points down at the origin.
Shape TargetArrow();

}  // namespace toys
