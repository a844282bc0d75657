#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Game controllers. Axes and buttons are those of the first one connected.
namespace platform {

std::vector<std::string> ControllerNames();
/// "Horizontal", "Vertical" (up is positive) or "Trigger1" to "Trigger18", from -1 to 1; 0 for any other name.
float ControllerAxis(std::string_view name);
/// Whether one of "Fire1" to "Fire16" is held.
bool ControllerButton(std::string_view name);

struct ControllerState {
    std::vector<std::string> names;
    std::array<float, 18> axes{};
    std::array<bool, 16> buttons{};
};

void SetControllerState(ControllerState state);

}  // namespace platform
