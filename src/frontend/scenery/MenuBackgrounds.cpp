/*
 * Moves menu scenery by working out each position afresh from the time or from a recorded start,
 * so that errors do not add up.
 */
#include "frontend/scenery/MenuBackgrounds.h"

void CloudBackgroundMovement::OnUpdate() {
    // With the default of 2 seconds, the swing reaches 1 at 2 seconds and repeats every 8.
    const auto swing = static_cast<float>(std::sin(EngineTime() * m_90DegreeToRad / m_oscillateOverTime));
    m_cloudForeground->SetPosition(swing * m_oscillateTranslate);
    m_cloudForeground->SetLocalEuler(m_cloudForeground->LocalEuler() + m_rotateEveryFrame);
    m_cloudForeground->SetLocalScale(Vec3{1} + swing * m_oscillateScale);
}

void ParallaxAnchor::OnStart() {
    topLayerObjectStartingX = topLayerObject->Position().x;
    startingX = Object().Position().x;
}

void ParallaxAnchor::OnUpdate() {
    Vec3 position = Object().Position();
    position.x = startingX + scrollSpeedPercentage * (topLayerObject->Position().x - topLayerObjectStartingX);
    Object().SetPosition(position);
}
