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
        Moved();
    }
    void SetLocalRotation(Quat rotation) {
        m_rotation = rotation;
        Moved();
    }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale) {
        m_scale = scale;
        Moved();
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
    /// Its world matrix and those of everything below it are worked out again when next asked for. A stale transform
    /// has only stale ones below it, so this stops where they already are.
    void Unplace();

private:
    /// Defined by the scene object, which knows what stands below it and whose widgets this moves.
    void Moved();

    const Transform* m_space = nullptr;
    Vec3 m_position{0};
    Quat m_rotation = kNoRotation;
    Vec3 m_scale{1};

    mutable Mat4 m_world{1};
    mutable bool m_stale = true;
};

}  // namespace engine
