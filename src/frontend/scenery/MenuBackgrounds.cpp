#include "frontend/scenery/MenuBackgrounds.h"

void CloudBackgroundMovement::OnUpdate() {
    const auto swing = static_cast<float>(std::sin(EngineTime() * Radians(90) / m_oscillateOverTime));
    m_cloudForeground->SetPosition(swing * m_oscillateTranslate);
    m_cloudForeground->SetLocalEuler(m_cloudForeground->LocalEuler() + m_rotateEveryFrame);
    m_cloudForeground->SetLocalScale(Vec3{1} + swing * m_oscillateScale);
}

void ParallaxAnchor::OnStart() {
    m_topLayerObjectStartingX = topLayerObject->Position().x;
    m_startingX = Object().Position().x;
}

void ParallaxAnchor::OnUpdate() {
    Vec3 position = Object().Position();
    position.x = m_startingX + scrollSpeedPercentage * (topLayerObject->Position().x - m_topLayerObjectStartingX);
    Object().SetPosition(position);
}
