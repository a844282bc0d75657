#pragma once

#include "engine/Prelude.h"

namespace platform {
struct LightEstimate;
}
class ARSession;

/// Makes the light on its object follow the light of the room.
class RoruzeARAmbient final : public Component {
public:
    Handle<ARSession> m_arCameraManager;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleFrame(const platform::LightEstimate& estimate);

    float m_originalBrightness = 1;
    float m_originalColorTemperature = 0;
    Color m_originalColor;
};
