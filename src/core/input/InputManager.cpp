#include "core/input/InputManager.h"

#include "core/input/rud_instantbutton3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetQueries.h"
#include "platform/Input.h"

void InputManager::OnLateUpdate() {
    const platform::Pointer& pointer = platform::CurrentPointer();
    if (pointer.wentDown) Press(pointer.position);
    if (!buttonObj) return;

    const Vec3 point{pointer.position, 0};
    if (pointer.wentDown) {
        buttonObj->Send(kHandleButtonPress, point);
    } else if (pointer.isDown) {
        buttonObj->Send(kHandleButtonHold, point);
    } else if (pointer.wentUp) {
        std::exchange(buttonObj, nullptr)->Send(kHandleButtonRelease, point);
    }
}

void InputManager::Press(Vec2 point) {
    const bool isSwallowed = std::exchange(disableInputForOneClick, false) || IsPointerOverWidget(point);
    buttonObj = isSwallowed ? nullptr : ButtonAt(point);
}

SceneObject* InputManager::ButtonAt(Vec2 point) const {
    const Camera* camera = activeCamera ? activeCamera() : Camera::Main();
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), MaskOf(kTapLayer));
    return hit && hit->collider->Find<rud_instantbutton3>() ? &hit->collider->Object() : nullptr;
}
