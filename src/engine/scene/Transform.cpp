/*
 * Converts between a transform's local values and world space through its chain of parents. The
 * world matrix is cached until m_stale is set, while the world setters turn their value into a
 * local one and store it through the local setters, which report the move.
 */
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Divides per axis. Along an axis that is scaled to nothing every value is as good as any other.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

const Mat4& Transform::WorldMatrix() const {
    if (!m_stale) return m_world;

    const glm::mat3 axes = glm::mat3_cast(m_rotation);
    m_world = Mat4{Vec4{axes[0] * m_scale.x, 0}, Vec4{axes[1] * m_scale.y, 0}, Vec4{axes[2] * m_scale.z, 0},
                   Vec4{m_position, 1}};
    // Asking the parent refreshes any stale matrix above this one too, which keeps the rule that
    // nothing fresh stands below a stale transform.
    if (m_space) m_world = m_space->WorldMatrix() * m_world;
    m_stale = false;
    return m_world;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(m_space ? m_space->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion, so rotations must stay normalized.
    SetLocalRotation(m_space ? glm::conjugate(m_space->Rotation()) * rotation : rotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3{WorldMatrix() * Vec4{local, 1}};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inSpace = m_space ? m_space->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order, the reverse of how they are applied: with
    // position 1 and scale 2 on x, 5 becomes (5 - 1) / 2 = 2.
    return Unscaled(glm::conjugate(m_rotation) * (inSpace - m_position), m_scale);
}

void Transform::SetSpace(const Transform* space, bool keepWorldPlacement) {
    if (!keepWorldPlacement) {
        m_space = space;
        Moved();
        return;
    }
    // Read before m_space changes, since all three are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    m_space = space;
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(space ? Unscaled(scale, space->Scale()) : scale);
}

}  // namespace engine
