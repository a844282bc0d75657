/*
 * Flies a projectile from launch to removal and gives its hits their damage. BeginFlight resets
 * the state for new and pooled objects alike. From the next frame on, OnUpdate flies straight,
 * follows its target, looks for a new one while circling, or removes the projectile. Splash tells
 * what is near about the hit, SpawnFollower leaves a second projectile behind, and Save and
 * Restore carry a flight across a saved game.
 */
#include "board/projectiles/Projectile.h"

#include "board/Board.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/projectiles/Hit.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/Targeting.h"
#include "core/pools/GameObjectPool.h"
#include "core/services/Time2.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float kOutOfPlay = 2.2f;  // from the middle of the board, along x or y
constexpr float kImpactSetBack = 0.0625f;
constexpr float kFullBank = 45;  // degrees

void ForgetHiddenMarkedTarget(Board& board) {
    if (!board.currentDoodadTarget || board.currentDoodadTarget->IsActiveInScene()) return;
    // The mark's effect is switched off before the handle is cleared, because afterwards the board
    // no longer leads to the obstacle.
    if (auto* obstacle = board.currentDoodadTarget->Find<Zi2Obstacle>()) obstacle->ShowTargetedEffect(false);
    board.currentDoodadTarget = nullptr;
}

}  // namespace

void Projectile::OnCreate() {
    Listen(kPoolGet, &Projectile::PoolGet);
    // A projectile that never came from a pool gets its starting state here.
    BeginFlight();
}

void Projectile::PoolGet(GameObjectPool* owningPool) {
    myPool = owningPool;
    Object().SetRotation(kNoRotation);
    BeginFlight();
}

void Projectile::BeginFlight() {
    isDead = false;
    SetDamageMult(1);
    timeToArm = 0;
    numBonusHitsLeft = numBonusHits;
    // A pooled object still holds the hits of its last flight, and they must not count in the
    // next.
    roruzeAlreadyHit.clear();
    doodadsAlreadyHit.clear();
    alreadyHitTheDoor = false;
    m_launchFrame = FrameCount();
}

void Projectile::SetDamageMult(float multiplier) {
    damageMult = multiplier;
    if (!mySpriteAnim2) return;
    // The second sprite stands for raised damage. A projectile without one keeps its first sprite
    // at any multiplier.
    mySpriteAnim->SetActive(multiplier <= 1);
    mySpriteAnim2->SetActive(multiplier > 1);
}

void Projectile::OnUpdate() {
    Board& board = Board::Instance();
    // Contacts are swept from where a frame has left it, so it waits out the frame of its launch.
    if (board.gameOver || m_launchFrame == FrameCount()) return;
    if (IsGone(targetObj)) targetObj = nullptr;
    ForgetHiddenMarkedTarget(board);
    const float seconds = Time2::deltaTime();
    timeToArm = std::max(timeToArm - seconds, 0.f);

    if (doesNotTrackTarget) {
        FlyOn(speedPerSecond * seconds);
    } else if (targetObj) {
        FaceTarget(false);
        // The step is cut to the distance left, so it does not overshoot: 0.05 from the target it
        // moves 0.05, even if its speed allows 0.2.
        FlyOn(std::min(glm::distance(targetObj->Position(), Object().Position()), speedPerSecond * seconds));
    } else if (canAcquireNewTargets) {
        GetNewTarget();
        // A target found in this frame is followed from the next, so the projectile stands still
        // for one frame.
        if (!targetObj) Circle(seconds);
    } else {
        // Its target is gone and it may not look for another.
        Remove();
    }
}

void Projectile::FlyOn(float dist) {
    MoveForward(dist);
    const Vec3 position = Object().Position();
    if (std::abs(position.x) > kOutOfPlay || std::abs(position.y) > kOutOfPlay) Remove();
}

void Projectile::Circle(float seconds) {
    // With the flag set it flies straight on until it is armed, and then begins to circle.
    if (!notAllowedToTurnWhileReArming || timeToArm <= 0) {
        Object().Rotate({0, 0, maxTurnRate * seconds});
        Bank(kFullBank);
    }
    MoveForward(speedPerSecond * seconds);
}

void Projectile::Bank(float degrees) {
    if (flightTiltBase) flightTiltBase->SetLocalEuler({degrees, 0, 0});
}

void Projectile::MoveForward(float dist) {
    // The object's right is its forward direction, which the angle in FaceTarget and the set-back
    // in SnapTo also rely on.
    Object().SetPosition(Object().Position() + Object().Right() * dist);
}

void Projectile::FaceTarget(bool forceInstant) {
    // An instant turn also works for a projectile that does not track, so it can be aimed once.
    if (!targetObj || (doesNotTrackTarget && !forceInstant)) return;
    float angle = DegreesBetween(OnBoard(Object().Right()), OnBoard(targetObj->Position() - Object().Position()));
    // A turn rate of 0 means no limit: it faces the target at once and does not bank.
    if (maxTurnRate > 0) {
        // Banks by the whole angle still to go, before the clamp: 60 degrees at a rate of 180
        // tilts it by 15.
        Bank(angle / maxTurnRate * kFullBank);
        const float maxTurn = maxTurnRate * Time2::deltaTime();
        if (!forceInstant) angle = std::clamp(angle, -maxTurn, maxTurn);
    }
    Object().Rotate({0, 0, angle});
}

void Projectile::GetNewTarget() {
    if (timeToArm > 0) return;
    const Vec3 here = Object().Position();
    // A marked target in range comes before any rozed.
    if (SceneObject* marked = MarkedTargetInRange(here, acquireRange)) {
        targetObj = marked;
    } else if (Zi2Rozed* rozed = EarliestRozedInRange(here, acquireRange)) {
        targetObj = rozed->Object();
    }
}

float Projectile::DirectHitDamage() const {
    return damage * damageMult * DamageScalar(towerType);
}

float Projectile::SplashHitDamage() const {
    return splashDamage * damageMult * DamageScalar(towerType);
}

void Projectile::SnapTo(const SceneObject& target) {
    // Takes x and y from the target but keeps its own height, then sets itself back a little
    // against its direction of flight.
    const Vec3 middle{Vec2{target.Position()}, Object().Position().z};
    Object().SetPosition(middle - Object().Right() * kImpactSetBack);
}

void Projectile::Splash(uint32_t layerMask) {
    for (Collider* near : Physics::OverlapSphere(Object().Position(), splashRange, layerMask)) {
        // The projectile goes along with the message, so the receiver can read its damage and must
        // do so while it still exists.
        if (near) near->Object().Send(kSplashDamage, this);
    }
}

void Projectile::SpawnFollower(float followerTimeToArm) const {
    if (!spawnOnImpact || !spawnPrefab) return;
    SceneObject& spawned = spawnPrefab->Instantiate(*Object().Parent());
    spawned.SetPosition(Object().Position());
    spawned.SetRotation(Object().Rotation());
    if (auto* follower = spawned.Find<Projectile>()) {
        // Set after Instantiate, since BeginFlight resets the multiplier to 1 and the arming time
        // to 0.
        follower->SetDamageMult(damageMult);
        follower->timeToArm = followerTimeToArm;
    }
}

void Projectile::Remove() {
    // Several causes can ask for removal in one frame. An inactive object is left alone, so it is
    // not handed back or destroyed twice.
    if (!Object().IsActive()) return;
    isDead = true;
    if (myPool) {
        myPool->Put(Object());
    } else {
        // Switched off before Destroy, so that another Remove returns at its first line.
        Object().SetActive(false);
        Object().Destroy();
    }
}

Zi2ProjectileData Projectile::Save() const {
    const Vec3 position = Object().Position();
    const Vec3 angles = EulerAngles(Object().Rotation());
    // Only a rozed can be saved as the target, by its ID. An obstacle is saved as no target.
    const Zi2Rozed* prey = targetObj ? targetObj->Find<Zi2Rozed>() : nullptr;
    return {.towerType = towerType,
            .towerLevel = towerLevel,
            .x = position.x,
            .y = position.y,
            .z = position.z,
            .rotx = angles.x,
            .roty = angles.y,
            .rotz = angles.z,
            .damageMult = damageMult,
            .acquireRange = acquireRange,
            .roruzeAlreadyHit = roruzeAlreadyHit,
            .doodadsAlreadyHit = doodadsAlreadyHit,
            .targetRozedID = prey ? prey->ID : Zi2ProjectileData::kNoTarget};
}

void Projectile::Restore(const Zi2ProjectileData& data) {
    towerType = data.towerType;
    towerLevel = data.towerLevel;
    Object().SetPosition({data.x, data.y, data.z});
    Object().SetRotation(Euler({data.rotx, data.roty, data.rotz}));
    // Goes through the setter so that the sprite fits the restored multiplier.
    SetDamageMult(data.damageMult);
    acquireRange = data.acquireRange;
    roruzeAlreadyHit = data.roruzeAlreadyHit;
    doodadsAlreadyHit = data.doodadsAlreadyHit;
    // The roruze must be back on the board before this runs. If none has the saved ID, targetObj
    // is left as it was.
    for (Zi2Rozed* rozed : Board::Instance().activeRoruze) {
        if (rozed->ID != data.targetRozedID) continue;
        targetObj = rozed->Object();
        break;
    }
}
