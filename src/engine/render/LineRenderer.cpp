/*
 * Turns a row of points into a ribbon that faces the camera, with two vertices to a point;
 * LineRenderer first brings its points into the queue's space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderQueue.h"

namespace engine {

void SubmitLine(RenderQueue& queue, std::span<const Vec3> worldPoints, const LineStyle& style) {
    // Two points or more keep `last` above 0, as it is a divisor below.
    if (worldPoints.size() < 2) return;
    const std::uint32_t last = worldPoints.size() - 1;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / last;
        // Runs from the previous point to the next, so both segments at a bend share one pair of
        // vertices. An end point has just its own segment to go by.
        const Vec3 along = worldPoints[std::min(i + 1, last)] - worldPoints[i == 0 ? 0 : i - 1];
        const Vec3 side =
            Normalized(glm::cross(queue.view().Forward(), along)) * Lerp(style.startWidth, style.endWidth, t) / 2.f;
        const Color color = Lerp(style.startColor, style.endColor, t);
        vertices.push_back({worldPoints[i] - side, {t, 0}, color});
        vertices.push_back({worldPoints[i] + side, {t, 1}, color});
        // Point 1 adds (0, 1, 2) and (1, 3, 2), which join its pair to that of point 0.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    queue.Blended((worldPoints.front() + worldPoints.back()) / 2.f, style.sortingOrder)
        .AddTriangles({.sprite = style.sprite}, vertices, indices);
}

void LineRenderer::Submit(RenderQueue& queue) {
    std::vector<Vec3> placed = points;
    if (!useWorldSpace) {
        const Mat4 transform = queue.TransformOf(*this);
        for (Vec3& point : placed) point = transform * Vec4(point, 1);
    }
    SubmitLine(queue, placed, style);
}

}  // namespace engine
