#pragma once

#include "engine/Prelude.h"

class TowerTurret3D;
class Zi2Rozed;

/// Hits every rozed in range at once.
struct PulseWeapon {
    void Fire(TowerTurret3D& turret) const;

    const Template* pulsePrefab = nullptr;  // of radius 1
    const Template* pulseSplatPrefab = nullptr;
    const Template* pulseSplatPrefab2 = nullptr;  // with a battery behind it
    float pulseDamage = 0;
    float pulseSlowAmount = 0;  // seconds
    bool stealsCoins = false;

private:
    void Strike(const TowerTurret3D& turret, Zi2Rozed& rozed) const;
};
