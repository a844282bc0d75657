#pragma once

// The small components with which the player puts the board on a surface.

#include "engine/Prelude.h"

namespace engine {
class Slider;
}

/// Keeps the board on the surface under the middle of the screen. It sits beside the ARSession.
class Zi2PlaceOnPlane final : public Component {
public:
    void SetArRotation(float degrees);
    /// Lets the board follow the surfaces again.
    void Reset() { SetPlacing(true); }
    /// Leaves the board where it is.
    void LockItIn() { SetPlacing(false); }

    Handle<SceneObject> m_worldAnchor;

private:
    void OnCreate() override { SetArRotation(0); }
    void OnUpdate() override;
    void SetPlacing(bool placing);

    Quat m_arRotation = kNoRotation;
};

/// On the room's origin, where a larger scale makes the board look smaller.
class Zi2ScaleMe final : public Component {
public:
    void SetScale(float scale) { Object().SetLocalScale(scale); }
};

/// Turns its object in the plane of the board, starting from no turn.
class Zi2RotateMe final : public Component {
public:
    void SetRotationAngle(float angle) { Object().SetLocalEuler({0, 0, angle}); }

private:
    void OnEnable() override { SetRotationAngle(0); }
};

/// On the adjustment interface: surfaces are looked for, and the board follows them, for as long as it is shown.
class ARPlacementUI final : public Component {
public:
    Handle<Zi2PlaceOnPlane> m_placeOnPlane;
    Handle<Slider> m_scaleSlider;
    Handle<Zi2ScaleMe> m_scaleMe;

private:
    void OnEnable() override;
    void OnDisable() override;
};
