#pragma once

#include "board/indicators/FloatingElement.h"

namespace engine {
class Image;
}

/// The bar over a rozed or an obstacle that has just been hit. Make it with FloatingElement::Create().
class NewHealthBar final : public FloatingElement {
public:
    /// The share of hit points left, which is clamped to 0..1.
    void SetPercent(float percent);
    /// The default door's bar stays up.
    void Show(bool isTheDoor);

    Handle<Image> m_fillImage;
    float secondsToStayVisible = 0;

private:
    void OnLateUpdate() override;

    float visibleSecondsLeft = 0;
};
