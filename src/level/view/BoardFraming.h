#pragma once

#include <span>

#include "engine/Prelude.h"

namespace engine {
class Camera;
}

/// How the game camera's lens is set, its pose being fixed by the shape of the screen.
struct Framing {
    float fieldOfView = 20;  // degrees, vertical
    Vec2 lensShift{0};
};

/// The lens that shows every point as large as it can inside `room`, in pixels, and centres them there. Points
/// behind the camera are left out.
Framing FrameInRoom(const Camera& camera, std::span<const Vec3> points, const Rect& room);

/// Part of the way from one framing to the other.
Framing Blend(const Framing& from, const Framing& to, float t);

void ApplyFraming(Camera& camera, const Framing& framing);
