#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {

/// A sphere or a turned box in world space.
struct Volume {
    Vec3 center{0};
    float radius = 0;  // of a box: the sphere around it
    bool isBox = false;
    Vec3 halfSize{0};
    glm::mat3 axes{1};

    bool Touches(Vec3 sphereCenter, float sphereRadius) const;

    /// The least t from 0 to `limit` at which a sphere at `from` + t * `step` touches it.
    std::optional<float> FirstTouch(Vec3 from, Vec3 step, float limit, float sphereRadius) const;
};

}  // namespace engine
