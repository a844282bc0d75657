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

/// A part of a way, from 0 at its start to 1 at its end; empty when `low` is beyond `high`.
struct Stretch {
    float low = 0;
    float high = 1;

    bool IsEmpty() const { return low > high; }
};

/// A way from one framing to another along which what the room shows slides in a straight line and grows or shrinks
/// evenly. The field of view and the lens shift each move one way only, and a point that the room shows at both ends
/// it shows all the way.
class FramingPath {
public:
    FramingPath() = default;
    FramingPath(const Framing& from, const Framing& to, const Rect& room);

    Framing At(float t) const;
    /// Where along the way the room shows every point. Points behind the camera are left out.
    Stretch Showing(const Camera& camera, std::span<const Vec3> points) const;

private:
    /// What the room shows on the plane one unit in front of the camera.
    struct Sight {
        Vec2 centre{0};
        float size = 1;  // the tangent of half the field of view
    };

    Sight SightOf(const Framing& framing) const;
    Vec2 Scale(float size) const;

    Vec2 m_roomCentre{0};  // on the screen, from -1 to 1
    Vec2 m_roomReach{1};   // half the room's width and height, on the plane one unit in front, at size 1
    float m_aspect = 1;
    Sight m_from;
    Sight m_to;
};
