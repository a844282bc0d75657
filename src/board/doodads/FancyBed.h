#pragma once

#include "engine/Prelude.h"

/// What the roruze were after before the cookie jar: a bed that can jump.
class FancyBed final : public Component {
public:
    void Jump();
    void ShowNoSmoking();
    bool jumping() const { return m_jumping; }

private:
    void OnStart() override { startingHeight = Object().Position().y; }
    void OnUpdate() override;

    bool m_jumping = false;
    float startingHeight = 0;
    float currentSpeed = 0;  // units a second
    Handle<SceneObject> myNoSmokingSign;
};
