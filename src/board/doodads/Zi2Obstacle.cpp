/*
 * Takes an obstacle from its creation to its removal. Creation notes its tile, takes the current
 * health as the maximum, and sets up the health bar and the hit listeners. Once the health is
 * spent, KillMeNow pays out, clears the tiles, leaves something behind and has the paths
 * calculated again before the object goes. A door also flies off in a task of its own.
 */
#include "board/doodads/Zi2Obstacle.h"

#include "board/Board.h"
#include "board/doodads/SpawnSpot.h"
#include "board/effects/BoardEffects.h"
#include "board/indicators/NewHealthBar.h"
#include "board/pickups/Floater.h"
#include "board/pickups/Toast.h"
#include "board/tiles/TileBounce.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/GlobalData.h"
#include "core/balance/TwistManager.h"
#include "core/pools/OneShotAnim.h"
#include "core/services/ActionManager.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Text.h"
#include "platform/Random.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr float kWorldCurrencyChance = 0.2f;
constexpr int kLastTutorialSlot = LevelSlot(1, 6);

constexpr float kDoorSoundVolume = 0.5f;
constexpr float kDoorGoneHeight = 6;

/// New players meet world currency only after the tutorials.
bool RollWorldCurrency() {
    const bool isKnown = GlobalData::Instance()._currentLevelSlot > kLastTutorialSlot ||
                         PersistentDataManager::instance().GetPrestigeCount(1) > 0 ||
                         Board::Instance().thisIsTheEditorLevel;
    return isKnown && platform::RandomFloat(0, 1) <= kWorldCurrencyChance;
}

/// An object that outlives whatever made it.
SceneObject& MakeLoose(const Template& prefab, Vec3 position) {
    // Its parent is the tile group, not the obstacle, whose destruction would otherwise take it
    // along.
    return prefab.Instantiate(*Board::Instance().gameTilesGroup,
                              [&](SceneObject& object) { object.SetPosition(position); });
}

}  // namespace

void Zi2Obstacle::OnCreate() {
    myGameTileID = Tile().ID;
    // Health must be set by now, or later through SetHealth, which sets both values.
    maxHP = health;

    myHealthBar =
        FloatingElement::Create<NewHealthBar>(*Board::Instance().assets.healthBarPrefab, healthBarAttachPoint);

    // Hiding the door here also keeps OnEnable from starting its flight, since that asks for an
    // active one.
    if (m_doorGeo && GlobalData::Instance()._resumeGIP) m_doorGeo->SetActive(false);
    ListenForHits();
}

void Zi2Obstacle::OnEnable() {
    if (m_doorGeo && m_doorGeo->IsActive()) StartTask(GoAwayDoor());
}

void Zi2Obstacle::OnDestroy() {
    FloatingElement::Discard(myHealthBar);
}

Zi2GameTile& Zi2Obstacle::Tile() const {
    return Object().Parent()->Get<Zi2GameTile>();
}

TileCoords Zi2Obstacle::GetMyTileCoords() const {
    return TileCoords::FromId(myGameTileID, Board::Instance().def->mapWidth);
}

void Zi2Obstacle::SetHealth(int newHealth) {
    health = maxHP = static_cast<float>(newHealth);
}

void Zi2Obstacle::KillMeNow(bool giveCash, bool giveGoalCredit, bool allowSpawnOnDeath) {
    if (isDead) return;
    // Set before any of the effects below, so that a further call during them returns at once and
    // nothing is paid twice.
    isDead = true;
    Board& board = Board::Instance();

    if (giveGoalCredit) ActionManager::TriggerDoodadDestroyedAction(doodadType);
    board.statistics.AddToTerrainDestroyed();
    Explode();
    if (board.currentDoodadTarget == &Object()) {
        board.currentDoodadTarget = nullptr;
        board.ClearTargets();
    }
    if (giveCash) PayCash();
    // Looks through the whole map, not just the parent tile, since a 2 x 2 obstacle can be entered
    // on several tiles.
    for (Zi2GameTile* tile : board.theMap) {
        if (tile->myObstacle == &Object()) tile->myObstacle = nullptr;
    }

    // A fixed successor comes first and needs only goal credit; the random currency needs all
    // three flags and a lucky roll.
    if (giveGoalCredit && spawnThisOnDeath) {
        LeaveBehind(*spawnThisOnDeath, spawnKind);
    } else if (giveGoalCredit && giveCash && allowSpawnOnDeath && RollWorldCurrency()) {
        LeaveBehind(*board.assets.worldCurrencyToastPrefab, SpawnKind::Toast);
    }
    // Comes after the tiles are cleared and any successor is placed, so that the paths take both
    // into account.
    board.host().CalculatePathing();

    Object().Broadcast(kPutOneShotAnims);
    // Leaves the spawn list at once instead of waiting for OnDestroy.
    if (auto* spot = Find<SpawnSpot>()) spot->LeaveBoard();
    Object().Destroy();
}

void Zi2Obstacle::Explode() const {
    if (myExplosionPrefab) TurnAtRandom(MakeLoose(*myExplosionPrefab, Object().Position()), {0, 0, 1});
    const TileCoords at = GetMyTileCoords();
    (isLarge ? TriggerExplosionBounce2x2Large : TriggerExplosionBounce)(Board::Instance().theMap, at.x, at.y);
}

void Zi2Obstacle::PayCash() const {
    Board& board = Board::Instance();
    const Vec3 at = healthBarAttachPoint->Position();
    if (TwistManager::CanGetCoinsForDestroyingObstacles()) {
        board.counters.AddToCoins(cashValue);
        board.view.CreateFloater(FloaterType::Coin, fmt::format("+{}", cashValue), at);
    } else {
        // Where coins are not allowed, nothing is added to the counters, but a red "+0" still
        // tells the player so.
        board.view.CreateFloater(FloaterType::Coin, "+0", at).m_myText->color = kRed;
    }
}

void Zi2Obstacle::LeaveBehind(const Template& prefab, SpawnKind kind) const {
    Zi2GameTile& tile = Tile();
    switch (kind) {
        case SpawnKind::Tower:
            // The editor can put a tower and a present on one tile.
            if (!tile.myTowerObj) tile.PlaceTower(prefab);
            break;
        case SpawnKind::Obstacle: tile.myObstacle = prefab.Instantiate(tile.Object()); break;
        case SpawnKind::Toast: Toast::Drop(prefab, tile.Object().Position()); break;
        case SpawnKind::Pooled: PlacePooledEffect(prefab, Object().Position()); break;
        case SpawnKind::StandAlone: MakeLoose(prefab, tile.Object().Position()); break;
    }
}

void Zi2Obstacle::ShowTargetedEffect(bool show) {
    // The marker is made at the first showing and only switched on and off after that; hiding one
    // that was never shown does nothing.
    if (!targetedEffect && show && targetedEffectPrefab) targetedEffect = targetedEffectPrefab->Instantiate(Object());
    if (!targetedEffect) return;
    UpdateTargetEffectRotation();
    targetedEffect->SetActive(show);
}

void Zi2Obstacle::UpdateTargetEffectRotation() {
    // An obstacle turned by 90 degrees gives its marker -90, so the two cancel out.
    if (targetedEffect) targetedEffect->SetLocalEuler({0, 0, -obstacleRotation});
}

Task Zi2Obstacle::GoAwayDoor() {
    // The level pauses itself only after it has built its doors.
    do {
        // Waits at least one frame, even if time is already running, because the pause may come
        // only after this task has started.
        co_await NextFrame();
    } while (Time2::timeScale() <= 0);

    const BoardAssets& assets = Board::Instance().assets;
    TurnAtRandom(MakeLoose(*assets.poofLargePinkPrefab, Object().Position()), {0, 1, 0});
    SoundManager::PlayWorldSound(assets.m_doorSplodeSound, kDoorSoundVolume);

    // Needs a positive launchSpeed to end. At 1 unit a second, a door that starts at 0 takes about
    // 6 seconds, and it hangs still while game time stands.
    while (m_doorGeo->LocalPosition().y < kDoorGoneHeight) {
        m_doorGeo->SetLocalPosition(m_doorGeo->LocalPosition() + Vec3{0, launchSpeed * Time2::deltaTime(), 0});
        m_doorGeo->Rotate(rotateSpeed * Time2::deltaTime());
        co_await NextFrame();
    }
    m_doorGeo->SetActive(false);
}
