/*
 * Burns a heart bomb's fuse and sets it off. Light starts the countdown, the turret calls BurnFuse
 * as it updates, and at zero the explosion hurts the obstacles and then the roruze in range before
 * the tower is sold.
 */
#include "board/towers/weapons/BombWeapon.h"

#include "board/doodads/Zi2Obstacle.h"
#include "board/effects/BoardEffects.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/services/ActionManager.h"
#include "engine/physics/Physics.h"

void BombWeapon::Light(const TowerTurret3D& turret) {
    bombTimerActive = true;
    bombDetonationTimeRemaining = bombDetonationTimerDuration;
    if (bombFlame) bombFlame->SetActive(true);
    turret.myTowerBrain->SetReady(false);
}

void BombWeapon::BurnFuse(const TowerTurret3D& turret, float seconds) {
    bombDetonationTimeRemaining = std::max(bombDetonationTimeRemaining - seconds, 0.f);
    // The charge serves as the fuse's gauge and runs backwards: 1 second left of 4 gives 0.25.
    turret.myTowerBrain->currentChargePercentage = bombDetonationTimeRemaining / bombDetonationTimerDuration;
    if (bombDetonationTimeRemaining <= 0) BlowUpThisBomb(turret);
}

void BombWeapon::BlowUpThisBomb(const TowerTurret3D& turret) {
    const Vec3 origin = turret.Origin();
    ActionManager::TriggerHeartBombExploded();
    PlaceEffect(*bombExplosionPrefab, origin).SetLocalScale(turret.range);

    // Drawn once for the whole explosion, so all that it hits are dealt the same amount and the
    // batteries pay a single time.
    const float amount = turret.DrawBatteryPower(bombDamage) * bombDamage;
    for (Collider* near : Physics::OverlapSphere(origin, turret.range, MaskOf(kObstacleLayer))) {
        if (auto* obstacle = near ? near->Find<Zi2Obstacle>() : nullptr) obstacle->BombDamage(amount);
    }
    for (Collider* near : Physics::OverlapSphere(origin, turret.range, MaskOf(kRozedLayer))) {
        if (auto* rozed = near ? near->Find<Zi2Rozed>() : nullptr) rozed->damage.BombDamage(amount, bombSlowAmount);
    }
    // Last, because the tower is given up here.
    turret.towerRootObj->Parent()->Get<Zi2GameTile>().SellTower();
}
