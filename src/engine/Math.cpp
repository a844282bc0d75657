/*
 * Implements vector and rotation helpers that return a defined result for degenerate input, such
 * as a zero vector or gimbal lock. Euler() and EulerAngles() must keep the same order of turns to
 * stay inverses.
 */
#include "engine/Math.h"

namespace engine {
namespace {

constexpr float kShortestLength = 1e-6f;
constexpr float kGimbalLockSine = 0.99999f;

float FullTurnDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and taking off the nearest multiple of 360 leaves 20.
    return std::remainder(to - from, 360.f);
}

Quat Euler(Vec3 degrees) {
    // A quaternion takes half angles, so the factor is pi / 360 and not pi / 180.
    const Vec3 half = degrees * (kPi / 360);
    const Quat aboutZ{std::cos(half.z), 0, 0, std::sin(half.z)};
    if (half.x == 0 && half.y == 0) return aboutZ;
    return Quat{std::cos(half.y), 0, std::sin(half.y), 0} * Quat{std::cos(half.x), std::sin(half.x), 0, 0} * aboutZ;
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sineX = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = FullTurnDegrees(std::asin(sineX));
    // Near 90 or 270 degrees about x, the turns about y and z share an axis, so y takes the whole
    // turn and z is 0.
    if (std::abs(sineX) > kGimbalLockSine) return {x, FullTurnDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, FullTurnDegrees(std::atan2(m[2][0], m[2][2])), FullTurnDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or parallel to `forward`, so an axis that is not parallel stands in.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vec3{0, 0, -1} : Vec3{0, 1, 0}, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

}  // namespace engine
