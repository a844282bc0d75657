/*
 * Places a blast at the tower's middle and aims it. The target must be set before FaceTarget. Here
 * pulseDamage serves only as battery drain.
 */
#include "board/towers/weapons/BlastWeapon.h"

#include "board/effects/BoardEffects.h"
#include "board/projectiles/Projectile.h"
#include "board/towers/TowerTurret3D.h"

void BlastWeapon::Fire(TowerTurret3D& turret) const {
    turret.ShowShot();
    auto& blast = PlaceEffect(*blastPrefab, turret.Origin()).Get<Projectile>();
    blast.targetObj = turret.targetObj;
    blast.FaceTarget(true);
    blast.SetDamageMult(turret.DrawBatteryPower(pulseDamage));
}
