/*
 * Reads the board's power period on every frame. One component turns the time left into the fill
 * of a bar, and the other slides the timer between its two heights.
 */
#include "board/indicators/SuperTowerTimer.h"

#include "board/Board.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

void SuperTowerTimer::OnUpdate() {
    const PowerPeriod& power = Board::Instance().power;
    animator->SetBool("PowerTowerActivated", power.powerTowerIsActive());
    // With 5 of 20 seconds left the bar is a quarter full.
    if (power.powerTowerIsActive()) progressBarImage->SetFillAmount(power.activeTimeRemaining / power.maxActiveTime);
}

void Zi2SuperTowerTimerBar::OnUpdate() {
    RectTransform& anchor = movingAnchor->Get<RectTransform>();
    const float height = anchor.anchoredPosition->y;
    const float step = speedPerSecond * FrameTime();
    // The limits end the slide exactly, and need shownHeight to be the smaller: 105 less a step of
    // 10 stops at 100.
    anchor.anchoredPosition = Vec2{anchor.anchoredPosition->x, Board::Instance().power.powerTowerIsActive()
                                                                   ? std::max(height - step, shownHeight)
                                                                   : std::min(height + step, hiddenHeight)};
}
