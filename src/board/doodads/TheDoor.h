#pragma once

#include "engine/Prelude.h"

/// The default door's answer to a tap. Only a doorbuster level lets the towers attack it.
class TheDoor final : public Component {
public:
    void OnTap();
    /// Makes it the towers' target, or no longer.
    void TargetMe();

private:
    void OnCreate() override;

    Handle<SceneObject> myNoSmokingSign;
};
