#pragma once

#include "engine/Prelude.h"

class TowerBrain;

/// The part of a power tower that winds round as it charges, and races while it is active.
struct ChargeDial {
    void Show(const TowerBrain& brain) const;

    Handle<SceneObject> ChargeIndicatorObject;
    int axis = 0;                        // its own: 0, 1 or 2 for x, y or z
    float dischargedRotation = 0;        // degrees
    float chargedRotation = 0;           // degrees
    float crazyGoNutsRotationSpeed = 0;  // degrees per second
};
