#pragma once

#include "board/indicators/FloatingElement.h"

/// Points at something in the world, and hides itself when that is gone.
class TargetingArrow final : public FloatingElement {
private:
    void OnLateUpdate() override {
        UpdatePosition();
        if (!IsAttached()) Enable(false);
    }
};
