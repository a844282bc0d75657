#pragma once

#include "board/towers/powers/ChargeDial.h"
#include "board/towers/powers/PowerTower.h"

/// The fan whose period holds every rozed in place. Its blades turn faster as it charges.
class WhirlwindTower final : public PowerTower {
public:
    ChargeDial dial;
    Handle<SceneObject> fanBladeAxisObject;
    // Degrees per second.
    float chargingMinBladeSpeed = 0;
    float chargingMaxBladeSpeed = 0;
    float chargedBladeSpeed = 0;
    float activatedBladeSpeed = 0;

private:
    void OnActivate() override { Poof(); }
    void OnUpdate() override;

    float currentBladeSpeed() const;
};
