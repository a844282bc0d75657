#pragma once

#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A soft shadow on the ground below its object. It fades and slides away from the light as the object rises.
class BlobShadow final : public Drawable {
public:
    float radius = 0.1f;  // local units, to where it has faded to half
    float strength = 1;
    Vec3 offset{0};  // local

    void Submit(RenderQueue& queue) override;
};

}  // namespace engine
