#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

class Projectile;
class Zi2Rozed;

/// Resolves everything that hurts a rozed. Callers have applied the battery multiplier to the amounts that they pass.
class RozedDamage {
public:
    explicit RozedDamage(Zi2Rozed& rozed) : m_rozed(rozed) {}

    /// Decides whether a projectile that touches the rozed hits it, and what becomes of the projectile.
    void ProjectileContact(Projectile& proj);
    void SplashDamage(const Projectile& proj);
    void BombDamage(float bombDamage, float bombSlowAmount);
    void ApplyBeamDamage(float damageAmount);
    void ApplyPulseDamage(float damageAmount, const Template* splatPrefab, TowerType towerType);
    /// One frame in the giant UFO's beam.
    void ApplyUFODamage();

    float timeSinceLastUFODamage = 0;

private:
    bool IsHitBy(const Projectile& proj) const;
    void ShowImpact(Projectile& proj);
    void SpendOrPassOn(Projectile& proj);
    void Hurt(float amount);
    void Stun(float seconds);
    void DieIfBeaten();

    Zi2Rozed& m_rozed;
};
