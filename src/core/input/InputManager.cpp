/*
 * Follows one press from finger down to finger up and sends it to the button it started on. The
 * router's event picks the button through Press, and OnLateUpdate then sends press, hold or
 * release according to the pointer. The event has to come before OnLateUpdate in the same frame,
 * because the flag it sets is what marks the press as not taken by a widget.
 */
#include "core/input/InputManager.h"

#include "core/input/rud_instantbutton3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/InputRouter.h"
#include "platform/Input.h"

void InputManager::OnEnable() {
    // What the finger came down on is found before the frame moves anything, the lens of the board included.
    SubscribeWhileEnabled(Shared<InputRouter>().pressedPastTheWidgets, [this](Vec2 point) { Press(point); });
}

void InputManager::OnLateUpdate() {
    const platform::Pointer& pointer = platform::CurrentPointer();
    // A press that the interface took leaves the world alone.
    if (pointer.wentDown && !std::exchange(m_pressedPastTheWidgets, false)) {
        // A press on a widget also uses up the one-click block.
        disableInputForOneClick = false;
        buttonObj = nullptr;
    }
    if (!buttonObj) return;

    const Vec3 point{pointer.position, 0};
    if (pointer.wentDown) {
        buttonObj->Send(kHandleButtonPress, point);
    } else if (pointer.isDown) {
        buttonObj->Send(kHandleButtonHold, point);
    } else if (pointer.wentUp) {
        // The handle is emptied before the message goes out, so the release is sent once.
        std::exchange(buttonObj, nullptr)->Send(kHandleButtonRelease, point);
    }
}

void InputManager::Press(Vec2 point) {
    m_pressedPastTheWidgets = true;
    buttonObj = std::exchange(disableInputForOneClick, false) ? nullptr : ButtonAt(point);
}

SceneObject* InputManager::ButtonAt(Vec2 point) const {
    const Camera* camera = activeCamera ? activeCamera() : Camera::Main();
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), MaskOf(kTapLayer));
    return hit && hit->collider->Find<rud_instantbutton3>() ? &hit->collider->Object() : nullptr;
}
