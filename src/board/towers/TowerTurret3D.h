#pragma once

#include <optional>

#include "board/towers/weapons/BeamWeapon.h"
#include "board/towers/weapons/BlastWeapon.h"
#include "board/towers/weapons/BombWeapon.h"
#include "board/towers/weapons/ProjectileWeapon.h"
#include "board/towers/weapons/PulseWeapon.h"
#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

namespace engine {
class Animator;
}
class TowerBrain;
struct Zi2TowerData;

/// The attacking part of a tower: it picks a target, turns to it, and fires the weapons that its template gave it.
/// Its object has y towards the sky and aims along its +z.
class TowerTurret3D final : public Component {
public:
    float Range() const { return range; }
    float AdjustedRange() const;
    float AdjustedSecondsToCoolDown() const;

    void GetNewTarget(bool ignoreIfSlowed);
    /// For the turret of an upgraded tower, so that it does not swing back.
    void TakeAimFrom(const TowerTurret3D& old);

    /// Lights a heart bomb's fuse.
    void TriggerDetonationCountdown();
    bool bombTimerActive() const { return bomb && bomb->bombTimerActive; }

    void Save(Zi2TowerData& data) const;
    void Restore(const Zi2TowerData& data);

    // For its weapons.

    /// The middle of the tower, on the ground.
    Vec3 Origin() const { return towerRootObj->Position(); }
    /// The battery multiplier of an attack that takes `drain` from each battery next to the tower.
    float DrawBatteryPower(float drain) const;
    /// The recoil and the sound of a shot.
    void ShowShot(float volume = 1);
    void StartSpin();

    // From the template.
    Handle<SceneObject> towerRootObj;
    Handle<TowerBrain> myTowerBrain;
    Handle<SceneObject> myRangeSprite;  // of radius 1; hidden until a menu shows it
    Handle<Animator> myAnimController;
    SoundClip fireSound;
    float range = 0;
    float secondsToCoolDown = 0;
    bool doesNotTargetObstacles = false;
    bool rotatesToFaceTarget = false;
    float turnSpeedPerSecond = 0;  // degrees
    bool spinsWhenFiring = false;
    float spinSpeed = 500;         // degrees per second
    float spinDeceleration = 500;  // degrees per second squared

    std::optional<ProjectileWeapon> launcher;
    std::optional<PulseWeapon> pulse;
    std::optional<BlastWeapon> blast;
    std::optional<BeamWeapon> beam;
    std::optional<BombWeapon> bomb;

    Handle<SceneObject> targetObj;
    bool targetLockedOn = false;
    float currentCooldownTimeInSeconds = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Spin();
    void CoolDown(float seconds);
    void ChooseTarget();
    bool IsWastingSlow() const;
    SceneObject* MarkedTarget() const;
    void SetTarget(SceneObject* target);
    void Aim(float seconds);
    void FireIfInRange();

    float currentSpinSpeed = 0;
    bool thisTowerSlowsTargets = false;
};
