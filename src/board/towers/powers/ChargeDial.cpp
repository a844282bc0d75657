/*
 * Poses the dial from its brain's state: it spins while active, stands between its two end angles
 * while charging, and is left as it was once ready.
 */
#include "board/towers/powers/ChargeDial.h"

#include "board/towers/TowerBrain.h"

void ChargeDial::Show(const TowerBrain& brain) const {
    if (brain.isActive) {
        Vec3 turn{0};
        turn[axis] = crazyGoNutsRotationSpeed * FrameTime();
        ChargeIndicatorObject->Rotate(turn);
    } else if (!brain.activateIsReady) {
        Vec3 angles = ChargeIndicatorObject->LocalEuler();
        angles[axis] = Lerp(dischargedRotation, chargedRotation, brain.currentChargePercentage);
        ChargeIndicatorObject->SetLocalEuler(angles);
    }
}
