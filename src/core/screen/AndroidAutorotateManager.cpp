/*
 * Copies the device's auto-rotate setting to the game's screen at creation and whenever the game
 * regains focus.
 */
#include "core/screen/AndroidAutorotateManager.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Screen.h"

void AndroidAutorotateManager::OnCreate() {
    Scenes::KeepAcrossLoads(Object());
    ToggleAutoRotation();
    // The player can change the setting while another app is in front, so it is read again on
    // return.
    Subscribe(Shared<AppEvents>().focusChanged, [](bool hasFocus) {
        if (hasFocus) ToggleAutoRotation();
    });
}

void AndroidAutorotateManager::ToggleAutoRotation() {
    platform::AllowAutoRotation(DeviceAutoRotationIsOn());
}

bool AndroidAutorotateManager::DeviceAutoRotationIsOn() {
    return platform::SystemSetting("accelerometer_rotation").value_or(1) == 1;
}
