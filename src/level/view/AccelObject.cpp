/*
 * Turns each non-zero accelerometer reading into a velocity and keeps the object within maxX and
 * maxY of the world's origin.
 */
#include "level/view/AccelObject.h"

#include "core/services/Time2.h"
#include "platform/Input.h"

namespace {

constexpr float kSensitivity = 2;
constexpr float kSlowestSpeedToFace = 0.2f;

}  // namespace

void AccelObject::OnStart() {
    const Vec3 reading = platform::Acceleration();
    // A zero reading has no direction to look along, so the orientation then stays at no rotation.
    if (reading != Vec3{0}) m_initialOrientation = LookRotation(reading) * Euler({0, 180, 0});
}

void AccelObject::OnUpdate() {
    Vec3 reading = platform::Acceleration();
    if (reading == Vec3{0}) return;
    if (useExperimentalInitialOrientation) reading = glm::inverse(m_initialOrientation) * reading;

    // Each axis is limited by itself: a reading of 0.3 gives a speed of 0.6, and 0.5 or more gives
    // 1.
    const Vec2 velocity = glm::clamp(Vec2{reading} * kSensitivity, -1.f, 1.f);
    const Vec3 position = Object().Position();
    const Vec2 limit{maxX, maxY};
    Object().SetPosition({glm::clamp(Vec2{position} + velocity * Time2::deltaTime(), -limit, limit), position.z});
    if (shouldFaceMovementDirection && glm::length(velocity) > kSlowestSpeedToFace) {
        Object().SetRotation(Euler({0, 0, Degrees(std::atan2(-velocity.y, -velocity.x))}));
    }
}
