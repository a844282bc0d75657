/*
 * While shake time is left, each update jumps to a random offset around zero, not around the last
 * one. A new explosion restarts the time instead of adding to it.
 */
#include "board/effects/CameraShaker.h"

#include "core/services/ActionManager.h"
#include "platform/Random.h"

void CameraShaker::OnEnable() {
    SubscribeWhileEnabled(ActionManager::instance().HeartBombExplodedAction, &CameraShaker::StartShake);
}

void CameraShaker::OnUpdate() {
    if (m_remainingShakeTime <= 0) {
        Object().SetLocalPosition(Vec3{0});
        return;
    }
    const auto jolt = [this] { return platform::RandomFloat(-m_shakeAmplitude, m_shakeAmplitude); };
    Object().SetLocalPosition({jolt(), jolt(), jolt()});
    m_remainingShakeTime -= FrameTime();
}
