#pragma once

#include <optional>

#include "engine/Prelude.h"

namespace platform {
struct LightEstimate;
}
class ARSession;

/// Makes the light on its object follow the light of the room.
class RoruzeARAmbient final : public Component {
public:
    Handle<ARSession> m_arCameraManager;

    // The latest of each that the room has reported.
    std::optional<float> brightness;
    std::optional<float> colorTemperature;
    std::optional<Color> colorCorrection;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleFrame(const platform::LightEstimate& estimate);

    float originalBrightness = 1;
    float originalColorTemperature = 0;
    Color originalColor;
};
