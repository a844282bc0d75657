#pragma once

#include <vector>

#include "engine/Math.h"

/// Outlines to extrude and paths to lay tubes along.
namespace engine {

std::vector<Vec2> CircleOutline(float radius, int sides = 12);
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);
std::vector<Vec2> HeartOutline(float width, int corners = 16);
std::vector<Vec2> RoundedRectOutline(Vec2 size, float radius, int cornerSteps = 3);
/// In the x-y plane, anticlockwise from +x.
std::vector<Vec3> ArcPath(float radius, float fromAngle, float toAngle, int steps = 8);
/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec3> CurvePath(const std::vector<Vec3>& points, int steps = 3);

}  // namespace engine
