#include "board/towers/weapons/PulseWeapon.h"

#include "board/Board.h"
#include "board/effects/BoardEffects.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/Targeting.h"
#include "board/towers/TowerTurret3D.h"

void PulseWeapon::Fire(TowerTurret3D& turret) const {
    const Vec3 origin = turret.Origin();
    PlaceEffect(*pulsePrefab, origin).SetLocalScale(turret.range);
    turret.ShowShot();

    // Those in range are picked first, as those that die leave the list. Only they are copied, since a copy of a
    // large crowd costs more than its size.
    std::vector<Zi2Rozed*> struck;
    for (Zi2Rozed* rozed : Board::Instance().activeRoruze) {
        const SceneObject& body = rozed->Object();
        const float radius = std::abs(kTargetRadius * body.LocalScale().x);
        if (glm::length(Vec2{body.Position() - origin}) - radius <= turret.AdjustedRange()) struck.push_back(rozed);
    }
    for (Zi2Rozed* rozed : struck) Strike(turret, *rozed);
}

void PulseWeapon::Strike(const TowerTurret3D& turret, Zi2Rozed& rozed) const {
    if (stealsCoins) {
        Board& board = Board::Instance();
        board.counters.AddToCoins(1);
        board.view.CreateFloater(FloaterType::Coin, "+1", rozed.Object().Position());
    }
    if (pulseSlowAmount > 0) rozed.slowAmount += pulseSlowAmount;
    const float multiplier = turret.DrawBatteryPower(pulseDamage);
    rozed.damage.ApplyPulseDamage(multiplier * pulseDamage, multiplier > 1 ? pulseSplatPrefab2 : pulseSplatPrefab,
                                  TowerType::PotOGold);
}
