/*
 * Advances a progress value each frame and places the object where the curve puts it. The random
 * start keeps islands that are enabled together from bobbing in step.
 */
#include "frontend/scenery/LevelIslandHover.h"

#include "core/services/ActionManager.h"
#include "platform/Random.h"

void LevelIslandHover::OnEnable() {
    SubscribeWhileEnabled(ActionManager::instance().OrientationChangedAction,
                          &LevelIslandHover::HandleOrientationChanged);
    m_progress = platform::RandomFloat(0, 1);
    Apply();
}

void LevelIslandHover::HandleOrientationChanged(platform::ScreenOrientation orientation) {
    m_screenOrientation = orientation;
}

void LevelIslandHover::OnUpdate() {
    m_progress += m_speed * FrameTime();
    Apply();
}

void LevelIslandHover::Apply() const {
    const Vec3 offset{m_hoverCurve.Evaluate(m_progress) * m_magnitude};
    // Chooses per axis: true takes the curve's offset, false keeps the present coordinate.
    Object().SetLocalPosition(
        glm::mix(Object().LocalPosition(), offset, glm::bvec3{m_animateX, m_animateY, m_animateZ}));
}
