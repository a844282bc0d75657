#include "level/view/RoruzeARAmbient.h"

#include "engine/render/Light.h"
#include "level/view/ARSession.h"

void RoruzeARAmbient::OnCreate() {
    const auto& light = Get<Light>();
    m_originalBrightness = light.intensity;
    m_originalColorTemperature = light.colorTemperature;
    m_originalColor = light.color;
}

void RoruzeARAmbient::OnEnable() {
    SubscribeWhileEnabled(m_arCameraManager->frameReceived, &RoruzeARAmbient::HandleFrame);
}

void RoruzeARAmbient::OnDisable() {
    auto& light = Get<Light>();
    light.intensity = m_originalBrightness;
    light.colorTemperature = m_originalColorTemperature;
    light.color = m_originalColor;
}

void RoruzeARAmbient::HandleFrame(const platform::LightEstimate& estimate) {
    auto& light = Get<Light>();
    light.intensity = estimate.averageBrightness.value_or(light.intensity);
    light.colorTemperature = estimate.averageColorTemperature.value_or(light.colorTemperature);
    if (const auto& tint = estimate.colorCorrection)
        light.color = m_originalColor * Color{tint->r, tint->g, tint->b, 1};
}
