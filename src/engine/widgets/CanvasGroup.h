#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or disables an object with everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesTaps = true;  // when false, taps pass through to whatever lies behind
};

}  // namespace engine
