#pragma once

#include "engine/Prelude.h"

class TowerTurret3D;

/// The heart bomb's fuse and charge. It hurts everything in range, and takes its tower with it.
struct BombWeapon {
    void Light(const TowerTurret3D& turret);
    void BurnFuse(const TowerTurret3D& turret, float seconds);

    const Template* bombExplosionPrefab = nullptr;  // of radius 1
    float bombDamage = 0;
    float bombSlowAmount = 0;               // seconds
    float bombDetonationTimerDuration = 0;  // seconds
    Handle<SceneObject> bombFlame;

    float bombDetonationTimeRemaining = 0;
    bool bombTimerActive = false;

private:
    void BlowUpThisBomb(const TowerTurret3D& turret);
};
