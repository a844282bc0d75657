#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The look of a ribbon that faces the camera.
struct LineStyle {
    float startWidth = 0.02f;  // world units
    float endWidth = 0.02f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    SpritePtr sprite{};  // stretched along the line; StockSprite::Streak gives soft sides
    int sortingOrder = 0;
};

void SubmitLine(RenderQueue& queue, std::span<const Vec3> worldPoints, const LineStyle& style);

class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    LineStyle style;

    void Submit(RenderQueue& queue) override;
};

}  // namespace engine
