#pragma once

#include <functional>

#include "engine/Prelude.h"

namespace engine {
class Camera;
}

/// Turns the first finger, or the mouse, into press, hold and release of the world button under it.
/// A press on the interface does not reach the world behind it.
class InputManager final : public Component {
public:
    /// The camera that shows the board now. Without one the main camera is used.
    std::function<const Camera*()> activeCamera;
    /// Swallows the next press.
    bool disableInputForOneClick = false;

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void Press(Vec2 point);
    SceneObject* ButtonAt(Vec2 point) const;

    Handle<SceneObject> buttonObj;         // under the current press
    bool m_pressedPastTheWidgets = false;  // in this frame
};
