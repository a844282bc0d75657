/*
 * Takes hit points off one rozed for every source of harm and settles what becomes of a projectile
 * that touches it. Hurt() only lowers the hit points and updates their display; death is a
 * separate step, DieIfBeaten(), so that the callers choose when it happens. For a projectile,
 * IsHitBy() filters the touch, ShowImpact() draws it or sends out the splash, and SpendOrPassOn()
 * records the hit, frees the shot for another target or removes it.
 */
#include "board/roruze/RozedDamage.h"

#include "board/Board.h"
#include "board/effects/BoardEffects.h"
#include "board/projectiles/Hit.h"
#include "board/projectiles/Projectile.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/TileBounce.h"
#include "core/pools/GameObjectPool.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kImpactVolume = 0.6f;
constexpr float kFollowerTimeToArm = 0.6f;  // seconds
constexpr float kPunchPoofHeight = 0.1f;
constexpr float kUFOTickTime = 1.f / 30;  // seconds
constexpr float kUFOShareLeft = 0.99f;    // of the hit points, after a tick
constexpr float kUFOSplatFrames = 4;

bool HitsEachRozedOnce(const Projectile& proj) {
    return proj.doesNotTrackTarget || proj.isBlast;
}

void PunchPoof(Vec3 position) {
    SceneObject& poof = Board::Instance().punchPoofPool->Get();
    TurnAtRandom(poof, {0, 0, 1});
    poof.SetPosition(position - Vec3{0, 0, kPunchPoofHeight});
}

}  // namespace

void RozedDamage::ProjectileContact(Projectile& proj) {
    if (!IsHitBy(proj)) return;
    // This touch uses up a tracking shot without bonus hits. Once isDead is set, IsHitBy() refuses
    // its further touches. The snap comes before the effects because the poof in SpendOrPassOn()
    // appears at the shot's position.
    if (!proj.doesNotTrackTarget && proj.numBonusHitsLeft == 0) {
        proj.isDead = true;
        proj.SnapTo(m_rozed.Object());
    }
    Stun(proj.stunTime);
    ShowImpact(proj);
    proj.SpawnFollower(kFollowerTimeToArm);
    Hurt(proj.DirectHitDamage());
    m_rozed.AddSlow(proj.slowAmount);
    if (proj.towerType == TowerType::Shuriken) SoundManager::PlayWorldSound(proj.softImpactSound);
    SpendOrPassOn(proj);
    // The shot's own target dies here and not in the splash. With 10 hit points, a splash of 12
    // and a direct hit of 5, it goes to -2, then -7, and is killed once.
    DieIfBeaten();
}

bool RozedDamage::IsHitBy(const Projectile& proj) const {
    if (m_rozed.isDead || proj.isDead) return false;
    // A tracking shot passes through every rozed but its target.
    if (!proj.doesNotTrackTarget && proj.targetObj != &m_rozed.Object()) return false;
    const auto& alreadyHit = proj.roruzeAlreadyHit;
    // Only shots that hit each rozed once consult the list. Another shot with bonus hits may
    // strike the same rozed again if it is given that target again.
    return !HitsEachRozedOnce(proj) || std::find(alreadyHit.begin(), alreadyHit.end(), m_rozed.ID) == alreadyHit.end();
}

void RozedDamage::ShowImpact(Projectile& proj) {
    SceneObject& body = m_rozed.Object();
    if (proj.explodesOnImpact && proj.overrideExplosionEffectPrefab) {
        PlaceEffect(*proj.overrideExplosionEffectPrefab, body.Position()).SetRotation(proj.Object().Rotation());
        TriggerExplosionBounce(Board::Instance().theMap, m_rozed.parentTile_i, m_rozed.parentTile_j);
    }
    // SplashDamage() makes its own splat on each rozed it reaches, so a splat is made here only
    // for shots without splash.
    if (proj.splashDamage > 0) {
        proj.Splash(MaskOf(kRozedLayer));
    } else {
        MakeSplat(proj.splatPrefab, body, body.Position(), proj.Object().Rotation());
    }
}

void RozedDamage::SpendOrPassOn(Projectile& proj) {
    if (HitsEachRozedOnce(proj)) {
        proj.roruzeAlreadyHit.push_back(m_rozed.ID);
    } else if (proj.numBonusHitsLeft > 0) {
        PlayAnyWorldSound(proj.softImpactSounds, kImpactVolume);
        // Without a target, IsHitBy() refuses every touch by this tracking shot, so it cannot
        // spend its next bonus hit on the same contact.
        proj.targetObj = nullptr;
        proj.timeToArm = proj.postBonusHitReArmTime;
        --proj.numBonusHitsLeft;
    } else {
        PlayAnyWorldSound(proj.hardImpactSounds, kImpactVolume);
        if (proj.poofOnDestroy) PunchPoof(proj.Object().Position());
        proj.Remove();
    }
}

void RozedDamage::SplashDamage(const Projectile& proj) {
    if (m_rozed.isDead) return;
    SceneObject& body = m_rozed.Object();
    Hurt(proj.SplashHitDamage());
    // The shot's own target is left to the direct hit that follows.
    if (proj.targetObj != &body) DieIfBeaten();
    // A rozed that the splash has just killed gets neither stun nor splat.
    if (m_rozed.isDead) return;
    Stun(proj.splashStunTime);
    MakeSplat(proj.splatPrefab, body, body.Position(), proj.Object().Rotation());
}

void RozedDamage::BombDamage(float bombDamage, float bombSlowAmount) {
    Hurt(bombDamage);
    m_rozed.AddSlow(bombSlowAmount);
    DieIfBeaten();
}

void RozedDamage::ApplyBeamDamage(float damageAmount) {
    // The tower's scalar is applied here, whereas BombDamage() takes its amount as it comes.
    Hurt(DamageScalar(TowerType::Flashlight) * damageAmount);
    DieIfBeaten();
}

void RozedDamage::ApplyPulseDamage(float damageAmount, const Template* splatPrefab, TowerType towerType) {
    SceneObject& body = m_rozed.Object();
    MakeSplat(splatPrefab, body, body.Position(), body.Rotation());
    Hurt(DamageScalar(towerType) * damageAmount);
    DieIfBeaten();
}

void RozedDamage::ApplyUFODamage() {
    const float seconds = Time2::deltaTime();
    timeSinceLastUFODamage += seconds;
    // At double speed ticks are left over, and they must not go on draining in a pause.
    if (seconds == 0 || timeSinceLastUFODamage < kUFOTickTime) return;
    // Subtracting the tick instead of resetting to zero keeps the remainder: a first frame of 0.05
    // seconds leaves about 0.017 for the next. At most one tick is taken per frame.
    timeSinceLastUFODamage -= kUFOTickTime;
    // The loss is a hundredth of the current hit points, so it shrinks with them: 200 lose 2 at a
    // scalar of 1, and 100 lose 1.
    Hurt((m_rozed.HP - kUFOShareLeft * m_rozed.HP) * DamageScalar(TowerType::UFO));
    m_rozed.platter.ShowUFOSplat(kUFOSplatFrames * seconds);
    DieIfBeaten();
}

void RozedDamage::Hurt(float amount) {
    if (m_rozed.isDead) return;
    m_rozed.HP -= amount;
    m_rozed.ShowHealth();
}

void RozedDamage::Stun(float seconds) {
    // Stuns do not add up; the longer one holds. With 2 seconds left, a stun of 0.5 changes
    // nothing and one of 3 makes it 3.
    m_rozed.stun2TimeRemaining = std::max(m_rozed.stun2TimeRemaining, seconds);
}

void RozedDamage::DieIfBeaten() {
    if (m_rozed.HP <= 0) m_rozed.KillMeNow(true);
}
