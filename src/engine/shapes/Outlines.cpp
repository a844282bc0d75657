/*
 * Computes the corner points of flat outlines and the points of arcs and curves. Nearly all of
 * them place points by angle with OnCircle, in degrees from +x; the star is a unit circle whose
 * corners are scaled in turn. Outlines are not closed by repeating their first point.
 */
#include "engine/shapes/Outlines.h"

namespace engine {
namespace {

Vec2 OnCircle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace

std::vector<Vec2> CircleOutline(float radius, int sides) {
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(std::max(sides, 0)));
    // Starts at the top and goes anticlockwise: 4 sides give 90, 180, 270 and 360 degrees.
    for (int i = 0; i < sides; ++i) outline.push_back(radius * OnCircle(90 + 360.f * i / sides));
    return outline;
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline = CircleOutline(1, 2 * points);
    // Even corners are the tips: 5 points make 10 corners, 36 degrees apart, with the first tip
    // straight up.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

// The corners are the notch, the tip and two equal lobes: 16 gives 7 a lobe, and 7 + 7 + 2 = 16.
// An odd number loses one, and anything below 8 still gives 8.
std::vector<Vec2> HeartOutline(float width, int corners) {
    // Each half is a round lobe from the notch, and a straight run to the tip.
    const int lobeCorners = std::max(corners / 2 - 1, 3);
    std::vector<Vec2> lobe;
    // At 148 degrees the lobe meets the centre line, where the notch already stands, so i = 0 is
    // left out.
    for (int i = 1; i <= lobeCorners; ++i) {
        lobe.push_back(width * (Vec2(0.23f, 0.17f) + 0.27f * OnCircle(148 - 190.f * i / lobeCorners)));
    }
    std::vector<Vec2> outline{{0, 0.29f * width}};
    outline.insert(outline.end(), lobe.begin(), lobe.end());
    outline.emplace_back(0, -0.45f * width);
    for (auto point = lobe.rbegin(); point != lobe.rend(); ++point) outline.emplace_back(-point->x, point->y);
    return outline;
}

std::vector<Vec2> RoundedRectOutline(Vec2 size, float radius, int cornerSteps) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The sign picks the quadrant: a 4 by 2 rectangle with radius 0.5 has its corner centres
        // 1.5 across and 0.5 up or down from the middle.
        const Vec2 centre = (size / 2.f - radius) * glm::sign(OnCircle(90.f * corner + 45));
        for (int i = 0; i <= cornerSteps; ++i) {
            outline.push_back(centre + radius * OnCircle(90.f * corner + 90.f * i / cornerSteps));
        }
    }
    return outline;
}

std::vector<Vec3> ArcPath(float radius, float fromAngle, float toAngle, int steps) {
    std::vector<Vec3> path;
    // Both ends are included, so there is one point more than steps, which is a divisor and must
    // be at least 1.
    for (int i = 0; i <= steps; ++i)
        path.emplace_back(radius * OnCircle(fromAngle + (toAngle - fromAngle) * i / steps), 0);
    return path;
}

std::vector<Vec3> CurvePath(const std::vector<Vec3>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // Past either end the end point is repeated, so that the first and last pieces also have four
    // points to work from.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Vec3> path;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        // Stops short of t = 1, which is the next piece's first point: 3 points with 3 steps make
        // 2 * 3 + 1 = 7.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;  // Catmull-Rom
            path.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (last >= 0) path.push_back(points.back());
    return path;
}

}  // namespace engine
