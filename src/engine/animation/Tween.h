#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Short effects on an object's local scale or position, on the engine's frame time. A punch or a shake adds to
/// whatever else moves the object and leaves nothing behind, also when the object is hidden half-way.
struct Tween {
    Vec3 amount{0};
    float duration = 1;          // seconds
    float delay = 0;             // seconds
    std::string_view name = {};  // starting a named tween stops the running one of that name
};

/// Swings out by the amount and rings down.
void PunchScale(SceneObject& object, const Tween& tween);
/// Jitters by up to the amount and dies away.
void ShakeScale(SceneObject& object, const Tween& tween);
void ShakePosition(SceneObject& object, const Tween& tween);
/// Starts at the present scale times the amount, and pops to the present scale.
void ScaleFrom(SceneObject& object, const Tween& tween);

}  // namespace engine
