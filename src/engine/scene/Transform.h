#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

/// Position, rotation and scale within a parent's space. World values are worked out when asked for.
class Transform {
public:
    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalEuler() const { return EulerAngles(m_rotation); }
    Vec3 LocalScale() const { return m_scale; }

    void SetLocalPosition(Vec3 position) {
        m_position = position;
        m_stale = true;
    }
    void SetLocalRotation(Quat rotation) {
        m_rotation = rotation;
        m_stale = true;
    }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale) {
        m_scale = scale;
        m_stale = true;
    }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    // In world space.
    Vec3 Position() const { return m_space ? m_space->TransformPoint(m_position) : m_position; }
    Quat Rotation() const { return m_space ? m_space->Rotation() * m_rotation : m_rotation; }
    Vec3 Scale() const { return m_space ? m_space->Scale() * m_scale : m_scale; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    const Mat4& WorldMatrix() const;

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_rotation * Euler(degrees))); }

    /// From this transform's space to the world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    void SetSpace(const Transform* space, bool keepWorldPlacement);

private:
    const Transform* m_space = nullptr;
    Vec3 m_position{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};

    mutable Mat4 m_world{1};
    mutable uint32_t m_revision = 0;       // counts the changes of m_world
    mutable uint32_t m_spaceRevision = 0;  // the parent's revision that m_world was made from
    mutable bool m_stale = true;
};

}  // namespace engine
