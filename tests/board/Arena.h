#pragma once

#include "board/roruze/Zi2Rozed.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "support/TestLevel.h"

/// A level in which no wave comes and hits count in full, so that a test places each rozed itself.
class Arena : public TestLevel {
public:
    static constexpr float kTough = 100000;  // hit points that outlast any test

    Arena(std::initializer_list<std::string_view> rows) : Arena(SketchLevel(rows)) {}
    explicit Arena(Zi2LevelDef def) : TestLevel(std::move(def), {.slot = kFirstOfAWorld}) { HoldWaves(); }

    static Handle<Zi2Rozed> Walker(int x, int y, RozedType type = RozedType::eNormal1, float hitPoints = kTough) {
        Zi2Rozed& rozed = *game().waves.CreateRozed(type, x, y);
        rozed.HP = rozed.maxHP = hitPoints;
        return rozed;
    }

    /// A rozed that stays where it is put.
    static Handle<Zi2Rozed> Dummy(int x, int y, float hitPoints = kTough) {
        Handle<Zi2Rozed> rozed = Walker(x, y, RozedType::eNormal1, hitPoints);
        rozed->speedMultiplier = 0;
        return rozed;
    }

    static float DamageTo(const Zi2Rozed* rozed) { return rozed->maxHP - rozed->HP; }
    static TowerBrain& Tower(int x, int y) { return *Tile(x, y).myTower; }
    static TowerTurret3D& Turret(int x, int y) { return *Tower(x, y).myTurret3D; }

    /// Lets the tower fire once, and waits for that shot to land.
    void FireOnce(int x, int y) {
        TowerTurret3D& turret = Turret(x, y);
        turret.SetEnabled(true);
        turret.currentCooldownTimeInSeconds = 0;
        if (!(*this)->WaitUntil([&] { return turret.currentCooldownTimeInSeconds > 0; }, 2)) {
            throw DriveError("the tower on {} {} does not fire", x, y);
        }
        turret.SetEnabled(false);
        (*this)->Wait(3);
    }

private:
    static constexpr int kFirstOfAWorld = 201;
};
