#pragma once

#include "engine/Prelude.h"

/// Lets the screen rotate only while the device's own auto-rotate setting is on. It outlives its scene.
class AndroidAutorotateManager final : public Component {
public:
    static void ToggleAutoRotation();
    /// True also when the setting cannot be read.
    static bool DeviceAutoRotationIsOn();

private:
    void OnCreate() override;
};
