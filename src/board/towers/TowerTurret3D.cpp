/*
 * Runs a turret frame by frame: it spins down, cools down, picks a target, turns to it and then
 * hands over to the weapons that it holds. OnUpdate fixes that order, and each step leans on the
 * one before, since a shot needs targetLockedOn, which Aim sets and SetTarget clears. The target,
 * the lock and the cooldown are shared state. Damage, fuses and pooled shots are left to the
 * weapon structs, which call back for the origin, the range, battery power and recoil.
 */
#include "board/towers/TowerTurret3D.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/Battery.h"
#include "board/towers/Targeting.h"
#include "board/towers/TowerBrain.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"

namespace {

constexpr float kRangeMargin = 0.001f;
constexpr float magicCooldownFactor = 0.955f;  // makes up for cooldowns that end between two frames
constexpr float kAimingTime = 0.5f;            // seconds before its next shot at which it starts to turn
constexpr float kPausedTimeScale = 0.0001f;

}  // namespace

float TowerTurret3D::AdjustedRange() const {
    return range - kRangeMargin;
}

// A nominal 2 seconds becomes 1.91.
float TowerTurret3D::AdjustedSecondsToCoolDown() const {
    return secondsToCoolDown * magicCooldownFactor;
}

void TowerTurret3D::OnCreate() {
    thisTowerSlowsTargets = launcher && launcher->SlowsTargets();
    myRangeSprite->SetLocalScale(range);
    myRangeSprite->SetActive(false);
}

void TowerTurret3D::OnUpdate() {
    // A beam stays visible until it is told to stop, so it is shut off here; the other weapons
    // fire single shots and need nothing.
    if (Board::Instance().gameOver) {
        if (beam) beam->ShutOffBeam(*this);
        return;
    }
    if (IsGone(targetObj)) targetObj = nullptr;
    if (Time2::timeScale() < kPausedTimeScale || towerRootObj->IsDoomed()) return;

    const float seconds = Time2::deltaTime();
    Spin();
    CoolDown(seconds);
    // With a cooldown of 1.91 seconds, the first 1.41 pass without a search for a target or any
    // turning.
    if (currentCooldownTimeInSeconds > kAimingTime) return;

    ChooseTarget();
    if (targetObj) Aim(seconds);
    // The beam is asked first, so a turret that has one does not reach FireIfInRange.
    if (beam && targetLockedOn) {
        beam->Shine(*this, seconds);
    } else if (beam) {
        beam->ShutOffBeam(*this);
    } else if (targetLockedOn && currentCooldownTimeInSeconds <= 0) {
        FireIfInRange();
    }
    // Last, since a fuse that runs out sells the tower that this turret belongs to.
    if (bombTimerActive()) bomb->BurnFuse(*this, seconds);
}

// The speed falls evenly: from 500 at 500 per second squared it stops after about a second and 250
// degrees. The last step may take it just below zero, which the guard counts as stopped.
void TowerTurret3D::Spin() {
    if (currentSpinSpeed <= 0) return;
    Object().Rotate({0, -currentSpinSpeed * FrameTime(), 0});
    currentSpinSpeed -= spinDeceleration * FrameTime();
}

void TowerTurret3D::CoolDown(float seconds) {
    currentCooldownTimeInSeconds = std::max(currentCooldownTimeInSeconds - seconds, 0.f);
    // The time since the shot is worked out from what is left: 1.91 in full with 0.5 to go makes
    // 1.41.
    if (launcher) launcher->Reload(AdjustedSecondsToCoolDown() - currentCooldownTimeInSeconds);
}

void TowerTurret3D::ChooseTarget() {
    // Only a locked target is dropped here for leaving the range; one that the turret is still
    // turning to is tested in FireIfInRange.
    if (targetObj && targetLockedOn && !IsInRange(Origin(), *targetObj, AdjustedRange())) SetTarget(nullptr);
    if (SceneObject* marked = MarkedTarget(); marked && marked != targetObj) SetTarget(marked);
    if (!targetObj) GetNewTarget(false);
    if (IsWastingSlow()) {
        // Cleared first, because GetNewTarget falls back on the current target. If no unslowed
        // rozed is in range, the second search accepts a slowed one, so the tower still fires.
        SetTarget(nullptr);
        GetNewTarget(true);
        if (!targetObj) GetNewTarget(false);
    }
}

// A marked target comes first, even when slowed ones are to be ignored. The beam starts again from
// zero.
void TowerTurret3D::GetNewTarget(bool ignoreIfSlowed) {
    SceneObject* found = MarkedTarget();
    if (!found) {
        Zi2Rozed* rozed = EarliestRozedInRange(Origin(), AdjustedRange(), ignoreIfSlowed);
        found = rozed ? &rozed->Object() : targetObj.Get();
    }
    SetTarget(found);
    if (beam) beam->currentBeamDamageAmount = 0;
}

SceneObject* TowerTurret3D::MarkedTarget() const {
    return doesNotTargetObstacles ? nullptr : MarkedTargetInRange(Origin(), AdjustedRange());
}

bool TowerTurret3D::IsWastingSlow() const {
    if (!thisTowerSlowsTargets || !targetObj || targetObj == Board::Instance().currentDoodadTarget) return false;
    const auto* rozed = targetObj->Find<Zi2Rozed>();
    return rozed && rozed->slowAmount > 0;
}

void TowerTurret3D::SetTarget(SceneObject* target) {
    targetObj = target;
    // Dropped even if the target is the same one, so Aim has to run before the next shot.
    targetLockedOn = false;
}

void TowerTurret3D::Aim(float seconds) {
    if (!rotatesToFaceTarget) {
        targetLockedOn = true;
        return;
    }
    // At 180 degrees per second and a frame of 1/60 second the step is 3: an angle of 40 turns by
    // 3, while an angle of 2 turns fully and locks. Once locked, the turret follows by the whole
    // angle, whatever its turn speed.
    const float angle = DegreesBetween(OnBoard(Object().Forward()), OnBoard(targetObj->Position() - Origin()));
    const float step = turnSpeedPerSecond * seconds;
    if (std::abs(angle) <= step) targetLockedOn = true;
    // Its y axis is the board's -z, so it turns the other way round.
    Object().Rotate({0, -(targetLockedOn ? angle : std::clamp(angle, -step, step)), 0});
}

void TowerTurret3D::FireIfInRange() {
    // A target that was locked in this very frame has not had its range tested yet. Dropping it
    // costs no cooldown.
    if (!IsInRange(Origin(), *targetObj, AdjustedRange())) return SetTarget(nullptr);
    if (launcher) launcher->Fire(*this);
    if (pulse) pulse->Fire(*this);
    if (blast) blast->Fire(*this);
    if (launcher || pulse || blast) currentCooldownTimeInSeconds = AdjustedSecondsToCoolDown();
}

float TowerTurret3D::DrawBatteryPower(float drain) const {
    return Battery_GetDamageMultiplier(Board::Instance().theMap, myTowerBrain->Tile(), drain);
}

void TowerTurret3D::ShowShot(float volume) {
    if (myAnimController) myAnimController->SetTrigger("Fire");
    SoundManager::PlayWorldSound(fireSound, volume);
}

void TowerTurret3D::StartSpin() {
    if (spinsWhenFiring) currentSpinSpeed = spinSpeed;
}

void TowerTurret3D::TriggerDetonationCountdown() {
    // A second call while the fuse burns does nothing, so the countdown is not restarted.
    if (bomb && !bomb->bombTimerActive) bomb->Light(*this);
}

void TowerTurret3D::TakeAimFrom(const TowerTurret3D& old) {
    Object().SetRotation(old.Object().Rotation());
}

void TowerTurret3D::Save(Zi2TowerData& data) const {
    const Vec3 angles = EulerAngles(Object().Rotation());
    data.xRot = angles.x;
    data.yRot = angles.y;
    data.zRot = angles.z;
    data.currentCooldownTimeInSeconds = currentCooldownTimeInSeconds;
    if (beam) {
        data.targetLockedOn = targetLockedOn;
        data.currentBeamDamageAmount = beam->currentBeamDamageAmount;
    }
}

void TowerTurret3D::Restore(const Zi2TowerData& data) {
    Object().SetRotation(Euler({data.xRot, data.yRot, data.zRot}));
    currentCooldownTimeInSeconds = data.currentCooldownTimeInSeconds;
    if (beam) {
        targetLockedOn = data.targetLockedOn;
        beam->currentBeamDamageAmount = data.currentBeamDamageAmount;
    }
}
