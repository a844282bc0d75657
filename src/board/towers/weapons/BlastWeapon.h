#pragma once

#include "engine/Prelude.h"

class TowerTurret3D;

/// Marks the object of a blast.
class Blast final : public Component {};

/// Sends a broad blast towards the turret's target.
struct BlastWeapon {
    void Fire(TowerTurret3D& turret) const;

    const Template* blastPrefab = nullptr;
    float pulseDamage = 0;  // what a blast takes from each battery
};
