/*
 * Records the object's places as it moves, and draws a line from it back through them, cut off at
 * the given length.
 */
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr float kPointsPerLength = 8;

}  // namespace

void TrailRenderer::Submit(RenderQueue& queue) {
    std::vector<Vec3> points{Object().Position()};
    float left = length;
    for (Vec3 point : m_points) {
        const float step = glm::distance(points.back(), point);
        if (step == 0) continue;
        // Ends the line partway: with 0.05 left and a step of 0.1, the last point lies halfway.
        points.push_back(Lerp(points.back(), point, left / step));
        left -= step;
        if (left <= 0) break;
    }
    SubmitLine(queue, points, style);
}

void TrailRenderer::OnLateUpdate() {
    const Vec3 position = Object().Position();
    if (!m_points.empty() && glm::distance(m_points.front(), position) < length / kPointsPerLength) return;
    // Keeps at most nine points, whose eight gaps of an eighth or more span the length.
    if (m_points.size() > kPointsPerLength) m_points.pop_back();
    m_points.insert(m_points.begin(), position);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

}  // namespace engine
