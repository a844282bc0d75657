#include "frontend/scenery/LevelIslandHover.h"

#include "platform/Random.h"

void LevelIslandHover::OnEnable() {
    m_progress = platform::RandomFloat(0, 1);
    Apply();
}

void LevelIslandHover::OnUpdate() {
    m_progress += m_speed * FrameTime();
    Apply();
}

void LevelIslandHover::Apply() const {
    const Vec3 offset{m_hoverCurve.Evaluate(m_progress) * m_magnitude};
    Object().SetLocalPosition(
        glm::mix(Object().LocalPosition(), offset, glm::bvec3{m_animateX, m_animateY, m_animateZ}));
}
