#pragma once

#include <array>

#include "engine/Prelude.h"
#include "engine/widgets/Toggle.h"

/// A developer's panel that shows what a game controller reports.
class GamepadManager final : public Component {
public:
    std::array<Handle<Toggle>, 16> m_fireToggles;  // "Fire1" to "Fire16"
    Vec2 m_leftAnalogStick{0};
    std::array<float, 18> m_triggers{};  // "Trigger1" to "Trigger18"
    bool connected = false;

private:
    void OnEnable() override { StartTask(CheckForControllers()); }
    void OnUpdate() override;

    Task CheckForControllers();
};
