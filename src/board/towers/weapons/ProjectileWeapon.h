#pragma once

#include "engine/Prelude.h"

class TowerTurret3D;

/// Fires one pooled projectile at the turret's target.
struct ProjectileWeapon {
    void Fire(TowerTurret3D& turret) const;
    /// Puts the next shot on the model once enough of the cooldown has passed.
    void Reload(float secondsSinceShot) const;
    bool SlowsTargets() const;

    const Template* projectilePrefab = nullptr;
    bool createProjectileFacingTarget = false;  // rather than along the turret
    float projectileSpawnForwardAmount = 0;
    Handle<SceneObject> cosmeticProjectile;
    float cosmeticProjectileCooldownInSeconds = 0;
    const Template* muzzleFlashPrefab = nullptr;
    Handle<SceneObject> muzzleFlashAttachPoint;
};
