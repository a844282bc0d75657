#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"

namespace engine {

/// A line through the last places of its object, starting at the object. It stands still while the object does.
class TrailRenderer final : public Drawable {
public:
    float length = 0.2f;  // world units
    LineStyle style{.endWidth = 0, .endColor = kWhite.WithAlpha(0)};

    void Clear() { m_points.clear(); }
    void Submit(RenderQueue& queue) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    std::vector<Vec3> m_points;  // newest first
};

}  // namespace engine
