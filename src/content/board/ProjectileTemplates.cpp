/*
 * Registers one projectile template for each level of each armed tower that throws something.
 * BuildProjectile sets up what the kinds share, then hands the shot to the Make function that
 * TraitsOf picks, which adds to or overrides those defaults. The shared collider and splat must
 * therefore be in place first. The tuning value `special` has no fixed meaning: each Make function
 * that reads it decides what it stands for.
 */
#include "board/doodads/Zi2Obstacle.h"
#include "board/projectiles/Projectile.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/weapons/BlastWeapon.h"
#include "content/art/ProjectileModels.h"
#include "content/board/CombatTemplates.h"
#include "content/board/CombatTuning.h"
#include "content/board/EffectTemplates.h"
#include "content/sounds/Sounds.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kShotRadius = 0.04f;
constexpr float kShurikenRadius = 0.08f;
constexpr float kBlastDepth = 0.12f;

void MakeBlaster(Projectile& shot, const WeaponTuning&) {
    shot.speedPerSecond = 2.8f;
    shot.splatPrefab = EffectTemplate(Effect::BlasterSplat);
}

void MakeGlue(Projectile& shot, const WeaponTuning& tuning) {
    shot.speedPerSecond = 2.2f;
    // Here `special` is the slowing; for the boomerang it is a number of hits, for the crossbow
    // splash damage, and for the jack-o-blaster a side of the collider.
    shot.slowAmount = tuning.special;
    shot.splatPrefab = EffectTemplate(Effect::GlueSplat);
    shot.hardImpactSounds = ClipsOf({Sound::Splat});
}

void MakeBoomerang(Projectile& shot, const WeaponTuning& tuning) {
    // It turns on a circle no wider than a rozed, so it never orbits its target.
    shot.speedPerSecond = 1.8f;
    // The radius of the circle is speed over turn rate in radians: 1.8 / 15.7 is about 0.115.
    // Raising the speed alone widens it.
    shot.maxTurnRate = 900;
    shot.canAcquireNewTargets = true;
    shot.canNotBeBlocked = true;
    // The cast drops any fraction, so 2.9 would give 2 hits.
    shot.numBonusHits = static_cast<int>(tuning.special);
    // At 1.8 a second the shot covers about 0.25 in this time.
    shot.postBonusHitReArmTime = 0.14f;
    shot.notAllowedToTurnWhileReArming = true;
    shot.softImpactSounds = ClipsOf({Sound::SoftImpact});
    shot.hardImpactSounds = ClipsOf({Sound::HardImpact});
}

void MakeShuriken(Projectile& shot, const WeaponTuning&) {
    shot.speedPerSecond = 3.6f;
    shot.doesNotTrackTarget = true;
    shot.softImpactSound = ClipOf(Sound::SoftImpact);
    shot.hardImpactSound = ClipOf(Sound::HardImpact);
    // Replaces the shared radius of 0.04, which is why the collider has to exist before the traits
    // run.
    shot.Get<Collider>().radius = kShurikenRadius;
}

void MakeCrossbow(Projectile& shot, const WeaponTuning& tuning) {
    shot.speedPerSecond = 4;
    shot.canNotBeBlocked = true;
    shot.splashDamage = tuning.special;
    shot.splashRange = kCrossbowSplashRange;
    shot.explodesOnImpact = true;
    shot.overrideExplosionEffectPrefab = EffectTemplate(Effect::FireExplosion);
}

void MakeJackOBlaster(Projectile& shot, const WeaponTuning& tuning) {
    shot.speedPerSecond = 1.9f;
    shot.doesNotTrackTarget = true;
    shot.isBlast = true;
    shot.splatPrefab = EffectTemplate(Effect::BlasterSplat);
    // Swaps the shared sphere for a box that is thin on two sides and as long as the tuning says
    // on the third. The layers that trigger it are set only in BuildProjectile.
    shot.Get<Collider>().AsBox({kBlastDepth, tuning.special, kBlastDepth});
    shot.Object().Add<Blast>();
}

void MakePunchingGlove(Projectile& shot, const WeaponTuning&) {
    shot.speedPerSecond = 3;
    shot.poofOnDestroy = true;
    shot.hardImpactSounds = ClipsOf({Sound::Punch1, Sound::Punch2, Sound::Punch3});
}

using Traits = void (*)(Projectile&, const WeaponTuning&);

/// Null for a kind that throws nothing.
Traits TraitsOf(TowerType type) {
    switch (type) {
        case TowerType::Blaster: return MakeBlaster;
        case TowerType::Glue: return MakeGlue;
        case TowerType::Boomerang: return MakeBoomerang;
        case TowerType::Shuriken: return MakeShuriken;
        case TowerType::Crossbow: return MakeCrossbow;
        case TowerType::JackOBlaster: return MakeJackOBlaster;
        case TowerType::PunchingGlove: return MakePunchingGlove;
        // A new kind without a case lands here and gets no templates at all, with no error.
        default: return nullptr;
    }
}

void BuildProjectile(SceneObject& root, const ArmedTowerTuning& tower, int level) {
    // Levels count from 1 and the array from 0, so level 1 reads levels[0].
    const WeaponTuning& tuning = tower.levels[level - 1];
    const ProjectileParts parts = BuildProjectileModel(root, tower.type, level);
    root.SetTag("Projectile");
    root.Add<Collider>().AsSphere(kShotRadius).TriggerOn(MaskOf(kRozedLayer) | MaskOf(kObstacleLayer));

    auto& shot = root.Add<Projectile>();
    shot.towerType = tower.type;
    shot.towerLevel = level;
    shot.damage = tuning.damage;
    // The default splat. Blaster, glue and jack-o-blaster replace it, so it must be set before the
    // traits are applied.
    shot.splatPrefab = EffectTemplate(Effect::Splat);
    shot.mySpriteAnim = parts.plain;
    shot.mySpriteAnim2 = parts.powered;
    shot.flightTiltBase = parts.tiltBase;
    // Called without a null check; RegisterProjectileTemplates has already skipped the kinds that
    // have no traits.
    TraitsOf(tower.type)(shot, tuning);
}

}  // namespace

std::string ProjectilePath(TowerType type, int level) {
    return "Projectiles/" + NameOf(type) + std::to_string(level);
}

void RegisterProjectileTemplates() {
    for (const ArmedTowerTuning& tower : kArmedTowerTuning) {
        if (!TraitsOf(tower.type)) continue;
        for (int level = 1; level <= kNumTowerLevels; ++level) {
            // The level is captured by value because the loop goes on changing it; the tower is a
            // reference into the tuning table.
            RegisterTemplate(ProjectilePath(tower.type, level),
                             [&tower, level](SceneObject& root) { BuildProjectile(root, tower, level); });
        }
    }
}
