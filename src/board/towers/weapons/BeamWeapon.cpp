/*
 * Holds a beam on the turret's target: each frame Shine raises the strength, draws battery power,
 * stretches the line and deals that frame's share of damage. ShutOffBeam hides it and clears the
 * strength, so growth starts over.
 */
#include "board/towers/weapons/BeamWeapon.h"

#include "board/Board.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/TowerTurret3D.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"

namespace {
constexpr float kBeamHeight = 0.16f;
constexpr float kLensOffset = 0.125f;
constexpr float kTargetOffset = 0.06f;
}  // namespace

void BeamWeapon::Shine(TowerTurret3D& turret, float seconds) {
    // The strength is a rate: growing by 10 per second to a ceiling of 25 takes 2.5 seconds, and a
    // frame of 0.02 seconds then deals 0.5 before the battery multiplier.
    currentBeamDamageAmount = std::min(currentBeamDamageAmount + beamDamageGrowthPerSecond * seconds, beamDamageAmount);
    const float strength = currentBeamDamageAmount * seconds;
    const float amount = turret.DrawBatteryPower(strength) * strength;

    const SceneObject& target = *turret.targetObj;
    Stretch(turret.Origin(), target.Position());
    Show(turret, true);
    if (auto* rozed = target.Find<Zi2Rozed>()) {
        rozed->damage.ApplyBeamDamage(amount);
    } else if (auto* obstacle = target.Find<Zi2Obstacle>()) {
        obstacle->ApplyBeamDamage(amount);
    }
}

void BeamWeapon::ShutOffBeam(const TowerTurret3D& turret) {
    Show(turret, false);
    currentBeamDamageAmount = 0;
}

void BeamWeapon::Show(const TowerTurret3D& turret, bool show) const {
    // Cheap to call each frame, as only a change goes further.
    if (myBeam->Object().IsActive() == show) return;
    myBeam->Object().SetActive(show);
    myBeamStart->SetActive(show);
    myBeamEnd->SetActive(show);
    if (turret.myAnimController) turret.myAnimController->SetBool("isFiring", show);
}

void BeamWeapon::Stretch(Vec3 from, Vec3 to) const {
    const Vec3 sky = -Board::Instance().gameTilesGroup->Forward();
    const Vec3 along = Normalized(to - from);
    // For a target 1 away, the beam is drawn from 0.125 to 0.94 along the way.
    const Vec3 start = from + sky * kBeamHeight + along * kLensOffset;
    const Vec3 end = to + sky * kBeamHeight - along * kTargetOffset;
    myBeamStart->SetPosition(start);
    myBeamStart->SetRotation(LookRotation(along, sky));
    myBeamEnd->SetPosition(end);
    myBeamEnd->SetRotation(LookRotation(-along, sky));
    myBeam->points = {start, end};
}
