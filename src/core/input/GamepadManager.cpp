/*
 * Copies the controller's axes and buttons into the panel on every update, while an endless task
 * looks once a second for a connected controller.
 */
#include "core/input/GamepadManager.h"

#include "platform/Controller.h"

namespace {

constexpr float kSecondsBetweenChecks = 1;

}  // namespace

void GamepadManager::OnUpdate() {
    m_leftAnalogStick = {platform::ControllerAxis("Horizontal"), platform::ControllerAxis("Vertical")};
    for (std::size_t i = 0; i < m_fireToggles.size(); ++i) {
        // Toggles that are not set are skipped. Names count from 1, so index 0 shows "Fire1".
        if (m_fireToggles[i]) m_fireToggles[i]->SetIsOn(platform::ControllerButton(fmt::format("Fire{}", i + 1)));
    }
    for (std::size_t i = 0; i < m_triggers.size(); ++i)
        m_triggers[i] = platform::ControllerAxis(fmt::format("Trigger{}", i + 1));
}

Task GamepadManager::CheckForControllers() {
    while (true) {
        const bool found = !platform::ControllerNames().empty();
        // Compared before the field is overwritten, so only a change is logged.
        if (found != connected) Log("{}", found ? "Connected" : "Disconnected");
        connected = found;
        co_await Seconds(kSecondsBetweenChecks);
    }
}
