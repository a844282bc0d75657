/*
 * Each update draws a new y angle and mirrors the spark along x.
 */
#include "board/effects/HeartBombSpark.h"

#include "platform/Random.h"

void HeartBombSpark::OnUpdate() {
    Vec3 angles = Object().LocalEuler();
    angles.y = static_cast<float>(platform::RandomInt(90, 180));
    Object().SetLocalEuler(angles);
    Object().SetLocalScale(Object().LocalScale() * Vec3{-1, 1, 1});
}
