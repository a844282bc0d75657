#include "level/view/BoardFraming.h"

#include <limits>
#include <optional>

#include "engine/render/Camera.h"
#include "platform/Screen.h"

namespace {

constexpr float kNearest = 0.01f;  // points closer to the camera's plane than this are behind it

// A point this near the room's edge, as a share of what the room shows, is taken to be inside it.
constexpr float kEdgeTolerance = 1e-4f;

/// Where the camera sees points, at (u, v) on the plane one unit in front of it; nothing for a point behind it.
class Eye {
public:
    explicit Eye(const Camera& camera)
        : m_position(camera.Object().Position()), m_towardsCamera(glm::conjugate(camera.Object().Rotation())) {}

    std::optional<Vec2> See(Vec3 point) const {
        const Vec3 local = m_towardsCamera * (point - m_position);
        if (local.z < kNearest) return std::nullopt;
        return Vec2(local) / local.z;
    }

private:
    Vec3 m_position;
    Quat m_towardsCamera;
};

/// The room, from -1 to 1 across the screen.
struct ScreenRoom {
    Vec2 low;
    Vec2 high;
    float aspect;
};

ScreenRoom OnScreen(const Rect& room) {
    const Vec2 screen{platform::ScreenSize()};
    return {room.min / screen * 2.f - 1.f, room.max / screen * 2.f - 1.f, screen.x / screen.y};
}

}  // namespace

Framing FrameInRoom(const Camera& camera, std::span<const Vec3> points, const Rect& room) {
    // The lens scales the plane one unit in front of the camera by 1 / tan(half the field of view) and then slides it.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    const Eye eye{camera};
    for (const Vec3 point : points) {
        const std::optional<Vec2> seen = eye.See(point);
        if (!seen) continue;
        low = glm::min(low, *seen);
        high = glm::max(high, *seen);
    }
    if (low.x > high.x) return {camera.fieldOfView, camera.lensShift};

    const ScreenRoom screenRoom = OnScreen(room);
    const float aspect = screenRoom.aspect;
    const Vec2 spread = glm::max(high - low, Vec2{1e-6f});
    const float zoom = std::min((screenRoom.high.x - screenRoom.low.x) * aspect / spread.x,
                                (screenRoom.high.y - screenRoom.low.y) / spread.y);
    const Vec2 scale{zoom / aspect, zoom};
    return {.fieldOfView = Degrees(2 * std::atan(1 / zoom)),
            .lensShift = (screenRoom.low + screenRoom.high) / 2.f - scale * (low + high) / 2.f};
}

Framing Blend(const Framing& from, const Framing& to, float t) {
    return {Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.lensShift, to.lensShift, t)};
}

void ApplyFraming(Camera& camera, const Framing& framing) {
    camera.fieldOfView = framing.fieldOfView;
    camera.lensShift = framing.lensShift;
}

FramingPath::FramingPath(const Framing& from, const Framing& to, const Rect& room) {
    const ScreenRoom screenRoom = OnScreen(room);
    m_aspect = screenRoom.aspect;
    m_roomCentre = (screenRoom.low + screenRoom.high) / 2.f;
    m_roomReach = (screenRoom.high - screenRoom.low) / 2.f / Scale(1);
    m_from = SightOf(from);
    m_to = SightOf(to);
}

Framing FramingPath::At(float t) const {
    const float size = Lerp(m_from.size, m_to.size, t);
    const Vec2 centre = Lerp(m_from.centre, m_to.centre, t);
    return {.fieldOfView = Degrees(2 * std::atan(size)), .lensShift = m_roomCentre - centre * Scale(size)};
}

Stretch FramingPath::Showing(const Camera& camera, std::span<const Vec3> points) const {
    // Along the way the room shows centre(t) ± reach × size(t), both of which move evenly with t. Each edge keeps a
    // point in on one side of some t: a ≤ t × b.
    Stretch stretch;
    const auto keep = [&stretch](float a, float b) {
        if (b > 0) {
            stretch.low = std::max(stretch.low, a / b);
        } else if (b < 0) {
            stretch.high = std::min(stretch.high, a / b);
        } else if (a > 0) {
            stretch = {1, 0};
        }
    };
    const Vec2 slide = m_to.centre - m_from.centre;
    const Vec2 reachFrom = m_roomReach * m_from.size;
    const Vec2 growth = m_roomReach * (m_to.size - m_from.size);
    const Vec2 tolerance = m_roomReach * std::min(m_from.size, m_to.size) * kEdgeTolerance;
    const Eye eye{camera};
    for (const Vec3 point : points) {
        const std::optional<Vec2> seen = eye.See(point);
        if (!seen) continue;
        for (int axis = 0; axis < 2; ++axis) {
            const float offset = (*seen)[axis] - m_from.centre[axis];
            keep(offset - reachFrom[axis] - tolerance[axis], slide[axis] + growth[axis]);
            keep(-offset - reachFrom[axis] - tolerance[axis], growth[axis] - slide[axis]);
        }
    }
    return stretch;
}

FramingPath::Sight FramingPath::SightOf(const Framing& framing) const {
    const float size = std::tan(Radians(framing.fieldOfView) / 2);
    return {.centre = (m_roomCentre - framing.lensShift) / Scale(size), .size = size};
}

Vec2 FramingPath::Scale(float size) const {
    return Vec2{1 / m_aspect, 1} / size;
}
