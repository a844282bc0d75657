#pragma once

#include "engine/Prelude.h"

namespace engine {
class LineRenderer;
}
class TowerTurret3D;

/// A beam that grows stronger for as long as it stays on one target.
struct BeamWeapon {
    void Shine(TowerTurret3D& turret, float seconds);
    void ShutOffBeam(const TowerTurret3D& turret);

    Handle<LineRenderer> myBeam;
    Handle<SceneObject> myBeamStart;
    Handle<SceneObject> myBeamEnd;
    float beamDamageAmount = 0;  // its ceiling, in damage per second
    float beamDamageGrowthPerSecond = 0;

    float currentBeamDamageAmount = 0;

private:
    void Show(const TowerTurret3D& turret, bool show) const;
    void Stretch(Vec3 from, Vec3 to) const;
};
