#pragma once

#include <string>
#include <vector>

#include "board/roruze/RozedDamage.h"
#include "board/roruze/RozedMovement.h"
#include "board/roruze/RozedPlatter.h"
#include "core/data/GameInProgressData.h"
#include "core/data/TileCoords.h"
#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

namespace engine {
class Animator;
}
class GameObjectPool;
class NewHealthBar;
class RozedTapTarget;

inline constexpr int kRozedLayer = 8;

/// One enemy on the board, from its entrance to its death. It is among the board's live roruze from Init() until then.
class Zi2Rozed final : public Component {
public:
    static constexpr float MAX_SLOW_AMOUNT = 10;  // seconds

    /// "roruzeprefabs/eWorld1/Zi2Rozed_eWorld1_eSlowp"; the flat figure has no "p".
    static std::string PrefabPath(Zi2Tileset tileset, RozedType type, bool perspectiveMode = true);

    void SetParentTile(int i, int j);
    /// Makes that its tile, and sets out from it towards the jar.
    void SnapToTile(int i, int j);
    TileCoords ParentTile() const { return {parentTile_i, parentTile_j}; }
    /// Brings it to life on its parent tile, with the hit points of the current wave.
    void Init();

    /// Makes it the towers' target, or stops it being that.
    void TargetMe();
    void ShowTargetedEffect(bool show);

    /// Up to MAX_SLOW_AMOUNT.
    void AddSlow(float seconds);
    void SetMaxSlow() { slowAmount = MAX_SLOW_AMOUNT; }
    void SetPostStunSlow();
    void ShowHealth();

    void ReachCookieJar();
    void KillMeNow(bool grantCoins);
    int cashValue() const;
    /// Its worth in a score, which grows with the wave, its age and the difficulty.
    int CalcPointValue() const;

    Zi2RozedData Save() const;
    /// For a rozed that already stands at its saved place and has had its Init().
    void Restore(const Zi2RozedData& data);

    // From the template.
    RozedType rozedType = RozedType::eNormal1;
    Handle<SceneObject> healthBarAttachPoint;
    bool explodeOnDeath = false;
    bool isMegaboss = false;
    std::vector<const Template*> specialExplosionPrefabs;
    bool specialSplosionShouldRotate = false;
    int bedPoints = 1;  // cookies taken from the jar
    float cashMultiplier = 1;
    float pointMultiplier = 1;
    float hpMultiplier = 1;
    float speedMultiplier = 1;
    const Template* slowEffectPrefab = nullptr;
    std::vector<SoundClip> deathSounds;
    std::vector<SoundClip> sillyDeathSounds;
    std::vector<SoundClip> battleCry;
    std::vector<Handle<SceneObject>> myHats;  // by HatType, from Hat_Party on
    Handle<SceneObject> myTiltBase;
    Handle<SceneObject> myTurnBase;

    float HP = 0;
    float maxHP = 0;
    int ID = 0;  // within its wave; a lower one came earlier
    float secondsOld = 0;
    int parentTile_i = 0;
    int parentTile_j = 0;
    bool isRidingTornado = false;
    bool isDead = false;

    // Seconds left. It stands still only while both stuns run.
    float slowAmount = 0;
    float stunTimeRemaining = 0;
    float stun2TimeRemaining = 0;

    RozedMovement movement{*this};
    RozedDamage damage{*this};
    RozedPlatter platter{*this};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetAnimSpeed(float gameSpeed);
    void CreateAttachments();
    void WearHat(HatType hat);
    void PlayDeathSounds() const;
    void CountKill() const;
    void PayReward() const;
    void Explode() const;
    void LeaveBoard();

    Handle<NewHealthBar> myHealthBar;
    Handle<RozedTapTarget> myTapTarget;
    Handle<SceneObject> mySelectionEffect;
    Handle<Animator> myAnimator;
    Handle<GameObjectPool> myPool;
};
