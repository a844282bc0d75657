/*
 * Shows a bar for a set time, which Show starts afresh and the late update counts down.
 */
#include "board/indicators/NewHealthBar.h"

#include "engine/widgets/Image.h"

namespace {
constexpr float kForGood = 99999;  // seconds
}

void NewHealthBar::SetPercent(float percent) {
    m_fillImage->SetFillAmount(percent);
}

void NewHealthBar::Show(bool isTheDoor) {
    visibleSecondsLeft = isTheDoor ? kForGood : secondsToStayVisible;
    Enable(true);
}

void NewHealthBar::OnLateUpdate() {
    UpdatePosition();
    // Leaves once the time is spent, so Enable(false) runs on the one frame that ends it.
    if (visibleSecondsLeft <= 0) return;
    visibleSecondsLeft -= FrameTime();
    if (visibleSecondsLeft <= 0) Enable(false);
}
