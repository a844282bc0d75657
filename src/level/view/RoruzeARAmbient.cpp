/*
 * Remembers the light's own settings on creation, drives the light from each frame's estimate
 * while enabled, and puts the remembered settings back when disabled.
 */
#include "level/view/RoruzeARAmbient.h"

#include "engine/render/Light.h"
#include "level/view/ARSession.h"

void RoruzeARAmbient::OnCreate() {
    const auto& light = Get<Light>();
    originalBrightness = light.intensity;
    originalColorTemperature = light.colorTemperature;
    originalColor = light.color;
}

void RoruzeARAmbient::OnEnable() {
    SubscribeWhileEnabled(m_arCameraManager->frameReceived, &RoruzeARAmbient::HandleFrame);
}

void RoruzeARAmbient::OnDisable() {
    auto& light = Get<Light>();
    light.intensity = originalBrightness;
    light.colorTemperature = originalColorTemperature;
    light.color = originalColor;
}

void RoruzeARAmbient::HandleFrame(const platform::LightEstimate& estimate) {
    // A frame may lack any of the estimates; the last one reported then stays in use, even across
    // a disable and enable.
    if (estimate.averageBrightness) brightness = estimate.averageBrightness;
    if (estimate.averageColorTemperature) colorTemperature = estimate.averageColorTemperature;
    if (const auto& tint = estimate.colorCorrection) colorCorrection = Color{tint->r, tint->g, tint->b, 1};

    auto& light = Get<Light>();
    light.intensity = brightness.value_or(light.intensity);
    light.colorTemperature = colorTemperature.value_or(light.colorTemperature);
    // Tints the remembered colour, not the current one, since the tint would otherwise build up:
    // 0.9 would become 0.81 on the second frame.
    light.color = originalColor * colorCorrection.value_or(kWhite);  // a light of full white would burn the board out
}
