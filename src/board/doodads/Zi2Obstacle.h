#pragma once

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

inline constexpr int kObstacleLayer = 9;

class NewHealthBar;
class Projectile;
class Zi2GameTile;

/// Whatever stands on a tile and is not a tower: its hit points, the hits it takes, and what its destruction pays.
/// It is a child of its tile, the lower-left one when it is large.
class Zi2Obstacle final : public Component {
public:
    /// How `spawnThisOnDeath` enters the level.
    enum class SpawnKind {
        Tower,       // in the tile's tower slot
        Obstacle,    // in this one's place
        Toast,       // as a pickup
        Pooled,      // from the level's pools
        StandAlone,  // as an object of its own
    };

    /// Both the current and the full hit points.
    void SetHealth(int newHealth);
    /// Without goal credit it leaves nothing behind. Only the first call counts.
    void KillMeNow(bool giveCash, bool giveGoalCredit, bool allowSpawnOnDeath);

    /// A shot touches it.
    void HandleContact(Projectile& proj);
    void SplashDamage(Projectile& proj);
    void BombDamage(float bombDamage);
    void ApplyBeamDamage(float damageAmount);

    void ShowTargetedEffect(bool show);
    /// Keeps the marker upright on a turned obstacle.
    void UpdateTargetEffectRotation();

    TileCoords GetMyTileCoords() const;

    DoodadType doodadType = DoodadType::eNone;
    float obstacleRotation = 0;  // degrees about the board's normal
    int myGameTileID = 0;
    float health = 0;
    float maxHP = 0;
    bool isDead = false;

    // From the template.
    bool doesntBlockPathing = false;
    bool notTargetable = false;
    bool blocksProjectiles = false;  // also homing shots that are aimed at something else
    bool isLarge = false;            // 2 x 2 tiles
    bool doesntCountAsDoodad = false;
    bool isSweaterPresent = false;  // opens by itself in time
    bool isFlatPlate = false;       // straight shots pass over it
    bool isTheDoor = false;         // the level's default door
    int cashValue = 0;
    const Template* targetedEffectPrefab = nullptr;
    const Template* myExplosionPrefab = nullptr;
    const Template* spawnThisOnDeath = nullptr;
    SpawnKind spawnKind = SpawnKind::Obstacle;
    Handle<SceneObject> healthBarAttachPoint;

    /// Flies away when the level starts. The y axis of its parent points to the sky.
    Handle<SceneObject> m_doorGeo;
    float launchSpeed = 1;  // units a second
    Vec3 rotateSpeed{0};    // degrees a second

    Handle<SceneObject> targetedEffect;
    Handle<NewHealthBar> myHealthBar;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ListenForHits();
    bool IsHitBy(const Projectile& proj) const;
    void ShowImpact(Projectile& proj);
    void MakeSplat(const Projectile& proj, bool forceSplatOnSelf);
    void MakeOverrideSplosion(const Projectile& proj);
    void LoseHealth(float amount);
    void DieIfSpent();

    Zi2GameTile& Tile() const;
    void Explode() const;
    void PayCash() const;
    void LeaveBehind(const Template& prefab, SpawnKind kind) const;

    Task GoAwayDoor();
};
