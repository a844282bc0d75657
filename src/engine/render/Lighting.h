#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The light that falls on a mesh. It is worked out for each vertex, which keeps pixels cheap. The defaults suit a
/// model seen along +z with y up.
struct Lighting {
    Vec3 up{0, 1, 0};
    Color skyAmbient{0.66f, 0.68f, 0.74f};
    Color groundAmbient{0.46f, 0.42f, 0.44f};
    Vec3 towardsLight{-0.45f, 0.7f, -0.55f};
    Color light{0.5f, 0.46f, 0.38f};
    Color rim{0.1f, 0.11f, 0.13f};

    /// The mesh shader does the same for opaque meshes.
    Color Shade(const MeshVertex& vertex, Vec3 towardsEye) const;

    bool operator==(const Lighting&) const = default;
};

}  // namespace engine
