#pragma once

#include <vector>

#include "core/data/GameInProgressData.h"
#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

class GameObjectPool;
class Projectile;

/// Sent to everything near a hit by Projectile::Splash().
inline constexpr Message<Projectile*> kSplashDamage{"SplashDamage"};

/// A tower's shot in flight, along its own x axis. It harms nothing by itself: whatever it touches resolves the hit.
class Projectile final : public Component {
public:
    void FaceTarget(bool forceInstant);
    void MoveForward(float dist);
    void GetNewTarget();
    /// With a battery behind it, it also changes its look.
    void SetDamageMult(float multiplier);

    // For whatever it hits.

    /// With the battery multiplier and the damage scalar of its kind of tower.
    float DirectHitDamage() const;
    float SplashHitDamage() const;
    /// Puts it just short of the middle of what it has hit.
    void SnapTo(const SceneObject& target);
    /// Sends kSplashDamage to every collider of those layers within `splashRange`.
    void Splash(uint32_t layerMask);
    /// Leaves its `spawnPrefab` here, if it is of the kind that does.
    void SpawnFollower(float followerTimeToArm) const;
    /// Back to its pool, or destroyed when it has none.
    void Remove();

    Zi2ProjectileData Save() const;
    /// For a projectile that has just been made under the tiles group, after the roruze have been restored.
    void Restore(const Zi2ProjectileData& data);

    // From the template.
    Handle<SceneObject> mySpriteAnim;   // the plain look
    Handle<SceneObject> mySpriteAnim2;  // the look with a battery behind it
    Handle<SceneObject> flightTiltBase;
    float speedPerSecond = 0;
    float maxTurnRate = 0;  // degrees per second; 0 for no limit
    float damage = 0;
    float splashDamage = 0;
    float splashRange = 0;
    float slowAmount = 0;  // seconds
    float stunTime = 0;
    float splashStunTime = 0;
    bool canAcquireNewTargets = false;
    bool doesNotTrackTarget = false;
    bool canNotBeBlocked = false;
    bool isBlast = false;
    int numBonusHits = 0;
    float postBonusHitReArmTime = 0;
    bool notAllowedToTurnWhileReArming = false;
    const Template* splatPrefab = nullptr;
    bool explodesOnImpact = false;
    const Template* overrideExplosionEffectPrefab = nullptr;
    bool spawnOnImpact = false;
    const Template* spawnPrefab = nullptr;
    bool poofOnDestroy = false;
    SoundClip softImpactSound;
    SoundClip hardImpactSound;
    std::vector<SoundClip> softImpactSounds;
    std::vector<SoundClip> hardImpactSounds;

    // From the launcher.
    TowerType towerType = TowerType::None;
    int towerLevel = 1;
    Handle<SceneObject> targetObj;
    float damageMult = 1;
    float acquireRange = 0;

    // Of this flight.
    float timeToArm = 0;  // seconds until it may pick a target
    int numBonusHitsLeft = 0;
    std::vector<int> roruzeAlreadyHit;   // their IDs
    std::vector<int> doodadsAlreadyHit;  // their tile ids
    bool alreadyHitTheDoor = false;
    bool isDead = false;  // spent: touches are ignored
    Handle<GameObjectPool> myPool;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void PoolGet(GameObjectPool* owningPool);
    void BeginFlight();
    void FlyOn(float dist);
    void Circle(float seconds);
    void Bank(float degrees);

    int64_t m_launchFrame = 0;
};
