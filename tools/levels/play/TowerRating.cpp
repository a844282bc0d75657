/*
 * Turns a tower's template into a few numbers that let unlike weapons be compared. RateTower reads
 * the upgrade cost, reach and weapon of the turret, and hands launchers and blasts to RateShot,
 * which rates what they fire. The shares and victim counts are estimates that scale damage on
 * paper to damage in play.
 */
#include "levels/play/TowerRating.h"

#include "board/TileMap.h"
#include "board/projectiles/Hit.h"
#include "board/projectiles/Projectile.h"
#include "board/towers/Targeting.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/balance/TowerData.h"
#include "core/balance/TwistManager.h"

namespace {

// How much of each weapon's promise comes true against an ordinary wave.
constexpr float kBeamShare = 0.6f;
constexpr float kBonusHitShare = 0.55f;
constexpr float kSplashVictims = 1;
constexpr float kPiercingVictims = 1.7f;
constexpr float kBlastVictims = 1.9f;
constexpr float kPulseVictimsPerTile = 1.3f;
constexpr float kSlowingPerSlowSecond = 0.3f;  // for each second of slowness dealt a second

void RateShot(const Projectile& shot, float shotsPerSecond, TowerRating& rating) {
    rating.dps = shot.damage * shotsPerSecond;
    rating.slowing = shot.slowAmount * shotsPerSecond * kSlowingPerSlowSecond;
    if (shot.doesNotTrackTarget) rating.crowdFactor = shot.isBlast ? kBlastVictims : kPiercingVictims;
    // Homing shots start from one victim: 2 bonus hits make 1 + 2 * 0.55 = 2.1. Other shots have a
    // fixed count instead.
    if (!shot.doesNotTrackTarget) rating.crowdFactor += static_cast<float>(shot.numBonusHits) * kBonusHitShare;
    // Splash counts in proportion to the direct hit: 20 beside 40 adds half a victim. A shot
    // without damage would divide by zero.
    if (shot.damage > 0) rating.crowdFactor += shot.splashDamage / shot.damage * kSplashVictims;
}

}  // namespace

TowerRating RateTower(TowerType type, int level) {
    TowerRating rating;
    const TowerBrain& brain = *LoadTemplate(TowerData::TowerPrefabPath(type, level))->Peek<TowerBrain>();
    if (brain.upgradeToThisTowerPrefab && static_cast<float>(level) < TwistManager::MaxUpgradeLevel(type))
        rating.upgradeCost = brain.upgradeCost;
    const TowerTurret3D* turret = brain.myTurret3D;
    // The upgrade cost is already set here, so a tower without a turret can be upgraded although
    // its dps stays 0.
    if (!turret) return rating;

    rating.reach = (turret->AdjustedRange() + kTargetRadius) / kGameTileWH;
    rating.hitsObstacles = !turret->doesNotTargetObstacles && !turret->bomb && !turret->pulse;
    // Worked out on call, so a beam's rating does not touch the cooldown.
    const auto shotsPerSecond = [&] { return 1 / turret->AdjustedSecondsToCoolDown(); };
    if (turret->launcher) RateShot(*turret->launcher->projectilePrefab->Peek<Projectile>(), shotsPerSecond(), rating);
    if (turret->blast) RateShot(*turret->blast->blastPrefab->Peek<Projectile>(), shotsPerSecond(), rating);
    if (turret->beam) rating.dps = turret->beam->beamDamageAmount * kBeamShare;
    if (turret->pulse) {
        rating.dps = turret->pulse->pulseDamage * shotsPerSecond();
        // A pulse hurts all around it, so its crowd grows with its reach: 2 tiles give 2.6
        // victims.
        rating.crowdFactor = rating.reach * kPulseVictimsPerTile;
    }
    rating.dps *= DamageScalar(type);
    return rating;
}
