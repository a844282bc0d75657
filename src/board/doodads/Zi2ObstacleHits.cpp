// The hits that an obstacle takes.

#include "board/Board.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/indicators/NewHealthBar.h"
#include "board/projectiles/Hit.h"
#include "board/projectiles/Projectile.h"
#include "board/tiles/TileBounce.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "platform/Random.h"

namespace {

constexpr float kFollowerTimeToArm = 1;  // seconds
constexpr float kImpactVariantVolume = 0.6f;

void PlayImpactSounds(const Projectile& proj) {
    if (proj.towerType != TowerType::PunchingGlove && proj.towerType != TowerType::Shuriken) return;
    SoundManager::PlayWorldSound(proj.hardImpactSound);
    // Without variants there is no valid index to draw.
    if (proj.hardImpactSounds.empty()) return;
    const int variant = platform::RandomInt(0, static_cast<int>(proj.hardImpactSounds.size()));
    SoundManager::PlayWorldSound(proj.hardImpactSounds[variant], kImpactVariantVolume);
}

}  // namespace

void Zi2Obstacle::ListenForHits() {
    // A contact with something that carries no Projectile is ignored.
    Listen(kTriggerContact, [this](const Contact& contact) {
        if (auto* proj = contact.other.Find<Projectile>()) HandleContact(*proj);
    });
    Listen(kSplashDamage, [this](Projectile* proj) { SplashDamage(*proj); });
}

// The order matters: ShowImpact may set off a splash before the direct damage is taken, and death
// is checked last, once the shot itself has been dealt with.
void Zi2Obstacle::HandleContact(Projectile& proj) {
    if (!IsHitBy(proj)) return;

    ShowImpact(proj);
    proj.SpawnFollower(kFollowerTimeToArm);
    if (isTheDoor) proj.alreadyHitTheDoor = true;
    // An obstacle takes all of the shot's remaining bonus hits at once.
    if (!notTargetable) LoseHealth(proj.DirectHitDamage() * static_cast<float>(1 + std::max(proj.numBonusHitsLeft, 0)));
    PlayImpactSounds(proj);

    if (proj.isBlast) {
        // A blast flies on, so it remembers this tile, and IsHitBy turns down a second contact
        // with it.
        proj.doodadsAlreadyHit.push_back(myGameTileID);
    } else if (!(isTheDoor && proj.doesNotTrackTarget)) {
        // Blasts and untracked shots at the door go on; the others end here.
        proj.Remove();
    }
    DieIfSpent();
}

bool Zi2Obstacle::IsHitBy(const Projectile& proj) const {
    if (isDead || proj.isDead) return false;
    if (isTheDoor && Board::Instance().def->levelType != Zi2LevelType::eDoorbuster) return false;
    if (proj.isBlast && std::ranges::count(proj.doodadsAlreadyHit, myGameTileID) > 0) return false;
    // A shot that does not track ignores its target: it hits whatever is not flat, but the door
    // only once.
    if (proj.doesNotTrackTarget) return !isFlatPlate && !(isTheDoor && proj.alreadyHitTheDoor);
    // A tracking shot hits its own target, or an obstacle that blocks, unless it cannot be
    // blocked.
    return proj.targetObj == &Object() || (blocksProjectiles && !proj.canNotBeBlocked);
}

void Zi2Obstacle::ShowImpact(Projectile& proj) {
    // Blasts, shots at the door and untracked shots at a large obstacle stay where they are.
    if (!isTheDoor && !proj.isBlast && !(proj.doesNotTrackTarget && isLarge)) proj.SnapTo(Object());
    if (proj.explodesOnImpact && proj.overrideExplosionEffectPrefab) MakeOverrideSplosion(proj);
    if (!isTheDoor && proj.splashDamage > 0) {
        // SplashDamage makes splats itself, so none is made here.
        proj.Splash(MaskOf(kObstacleLayer));
    } else {
        MakeSplat(proj, proj.isBlast);
    }
}

void Zi2Obstacle::SplashDamage(Projectile& proj) {
    if (isDead || isTheDoor || notTargetable) return;
    LoseHealth(proj.SplashHitDamage());
    // The shot's own target falls to the direct hit that follows.
    if (proj.targetObj != &Object()) DieIfSpent();
    // Checked again because DieIfSpent may just have killed it. The shot's own target gets its
    // splat even at zero health, as its death is still to come.
    if (!isDead) MakeSplat(proj, true);
}

void Zi2Obstacle::BombDamage(float bombDamage) {
    if (isDead || isTheDoor || notTargetable) return;
    LoseHealth(bombDamage);
    DieIfSpent();
}

void Zi2Obstacle::ApplyBeamDamage(float damageAmount) {
    // Unlike splash and bomb damage, the beam checks neither isTheDoor nor notTargetable, so that
    // choice lies with the caller.
    if (isDead) return;
    LoseHealth(DamageScalar(TowerType::Flashlight) * damageAmount);
    DieIfSpent();
}

void Zi2Obstacle::LoseHealth(float amount) {
    health -= amount;
    // Health may fall below zero, but the bar does not: 5 of 20 shows 0.25, and -3 shows 0.
    myHealthBar->SetPercent(health > 0 ? health / maxHP : 0);
    myHealthBar->Show(isTheDoor);
}

void Zi2Obstacle::DieIfSpent() {
    // Death by damage gives cash and goal credit and allows a random drop.
    if (health <= 0) KillMeNow(true, true, true);
}

void Zi2Obstacle::MakeSplat(const Projectile& proj, bool forceSplatOnSelf) {
    // A forced splat sits at the obstacle's position, any other at the shot's. The call below
    // needs its leading ::, as the plain name would find this member.
    const SceneObject& origin = forceSplatOnSelf ? Object() : proj.Object();
    ::MakeSplat(proj.splatPrefab, Object(), origin.Position(), proj.Object().Rotation());
}

void Zi2Obstacle::MakeOverrideSplosion(const Projectile& proj) {
    ::MakeSplat(proj.overrideExplosionEffectPrefab, Object(), proj.Object().Position(), proj.Object().Rotation());
    const TileCoords at = GetMyTileCoords();
    (isLarge ? TriggerExplosionBounce2x2 : TriggerExplosionBounce)(Board::Instance().theMap, at.x, at.y);
}
