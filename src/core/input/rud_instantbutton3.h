#pragma once

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

/// The layer of everything in the world that can be tapped.
inline constexpr int kTapLayer = 13;

// From the world-tap input to a button, with the pointer's place in pixels.
inline constexpr Message<Vec3> kHandleButtonPress{"HandleButtonPress"};
inline constexpr Message<Vec3> kHandleButtonHold{"HandleButtonHold"};
inline constexpr Message<Vec3> kHandleButtonRelease{"HandleButtonRelease"};

/// A button in the world. It grows while it is pressed, and turns the gesture into messages to its target.
class rud_instantbutton3 final : public Component {
public:
    /// In pixels, for a target that wants to know where it was touched.
    Vec2 currentTouchPoint() const { return m_currentTouchPoint; }

    void HandleSecondTouchBegan() { Tell(press2MessageName); }
    void HandleSecondTouchHold();
    void HandleSecondTouchRelease() { Tell(release2MessageName); }

    SoundClip buttonPressedSound = nullptr;
    SoundClip buttonReleasedSound = nullptr;
    Handle<SceneObject> targetObject;
    const Message<>* pressMessageName = nullptr;
    const Message<>* holdMessageName = nullptr;
    const Message<>* releaseMessageName = nullptr;
    const Message<>* press2MessageName = nullptr;
    const Message<>* hold2MessageName = nullptr;
    const Message<>* release2MessageName = nullptr;
    float targetScale = 0;  // while pressed; 0 for the usual
    bool allowInputEvenIfMovedTooFar = false;

private:
    enum class ButtonState { eIdle, ePressed };

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { Reset(); }

    void HandleButtonPress(Vec3 pos3);
    void HandleButtonHold(Vec3 pos3);
    void HandleButtonRelease(Vec3 pos3);
    bool MovedTooFar() const;
    void Tell(const Message<>* message) const;
    void Reset();

    Vec2 initialTouchPoint{0};
    Vec2 m_currentTouchPoint{0};
    Vec3 defaultScale{1};
    ButtonState eCurrentState = ButtonState::eIdle;
};
