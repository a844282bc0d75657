/*
 * Takes a projectile from the board's pool and gives it the tower's kind, level, target, range and
 * battery multiplier. Between shots, Reload brings back the cosmetic projectile that Fire hides.
 */
#include "board/towers/weapons/ProjectileWeapon.h"

#include "board/Board.h"
#include "board/projectiles/Projectile.h"
#include "board/towers/Targeting.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/pools/GameObjectPoolManager.h"

namespace {
constexpr float kBlasterVolume = 0.55f;  // there are many, and they fire often
}

void ProjectileWeapon::Fire(TowerTurret3D& turret) const {
    const Board& board = Board::Instance();
    const TowerBrain& tower = *turret.myTowerBrain;
    turret.ShowShot(tower.towerType == TowerType::Blaster ? kBlasterVolume : 1);
    turret.StartSpin();
    if (muzzleFlashPrefab) muzzleFlashPrefab->Instantiate(*muzzleFlashAttachPoint);
    if (cosmeticProjectile) cosmeticProjectile->SetActive(false);

    SceneObject& shot = board.projectilePoolManager->PoolGet(*projectilePrefab);
    shot.SetParent(*board.gameTilesGroup);
    // Placed and turned afresh, since a pooled shot may have flown before.
    shot.SetPosition(turret.Origin());
    shot.SetLocalRotation(kNoRotation);

    auto& proj = shot.Get<Projectile>();
    // The drain counts each hit that the shot can make: damage 3 with 2 bonus hits left draws for
    // 9.
    proj.SetDamageMult(turret.DrawBatteryPower(proj.damage * static_cast<float>(proj.numBonusHitsLeft + 1)));
    proj.towerType = tower.towerType;
    proj.towerLevel = tower.towerLevel;
    proj.targetObj = turret.targetObj;
    proj.acquireRange = turret.range;
    if (createProjectileFacingTarget) {
        proj.FaceTarget(true);
    } else {
        // A shot heads along its right, so that axis is turned to the turret's forward.
        shot.Rotate({0, 0, DegreesBetween(OnBoard(shot.Right()), OnBoard(turret.Object().Forward()))});
    }
    // Last, as it moves along the heading just set.
    proj.MoveForward(projectileSpawnForwardAmount);
}

void ProjectileWeapon::Reload(float secondsSinceShot) const {
    if (cosmeticProjectile && secondsSinceShot > cosmeticProjectileCooldownInSeconds)
        cosmeticProjectile->SetActive(true);
}

bool ProjectileWeapon::SlowsTargets() const {
    // Read from the template, so no shot has to be made to find out.
    return projectilePrefab->Peek<Projectile>()->slowAmount > 0;
}
