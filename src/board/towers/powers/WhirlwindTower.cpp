/*
 * Turns the fan and its dial each frame from the brain's state.
 */
#include "board/towers/powers/WhirlwindTower.h"

#include "board/towers/TowerBrain.h"

void WhirlwindTower::OnUpdate() {
    dial.Show(Get<TowerBrain>());
    fanBladeAxisObject->Rotate({0, 0, currentBladeSpeed() * FrameTime()});
}

// Active wins over ready. Half charged, a fan that goes from 100 to 300 turns at 200.
float WhirlwindTower::currentBladeSpeed() const {
    const auto& brain = Get<TowerBrain>();
    if (brain.isActive) return activatedBladeSpeed;
    if (brain.activateIsReady) return chargedBladeSpeed;
    return Lerp(chargingMinBladeSpeed, chargingMaxBladeSpeed, brain.currentChargePercentage);
}
