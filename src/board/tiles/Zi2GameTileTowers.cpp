// The tile's tower slot.

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/Battery.h"
#include "board/towers/PiggyBank.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/balance/TowerData.h"
#include "core/services/ActionManager.h"
#include "core/sound/SoundManager.h"

namespace {

/// The share of what is spent on a piggy bank that goes into it.
constexpr float kPiggyBankDepositShare = 0.9f;

void Charge(TowerType kind) {
    LevelCounters& counters = Board::Instance().counters;
    if (TowerData::towerCostIsSparks[kind]) {
        counters.AddToSparks(-TowerData::towerCosts[kind]);
    } else {
        counters.AddToCoins(-TowerData::towerCosts[kind]);
    }
}

/// Passes the aim and the savings on to the next level.
void CarryOver(const TowerBrain& from, const TowerBrain& to) {
    if (from.myTurret3D && to.myTurret3D) to.myTurret3D->TakeAimFrom(*from.myTurret3D);
    if (const auto* bank = from.Find<PiggyBank>()) {
        // The 0.5 rounds the sum to the nearest coin: an upgrade for 50 from a bank with 10 coins
        // gives 45 + 10 + 0.5 = 55.5, cut to 55. A free upgrade makes the same deposit.
        const float deposit = static_cast<float>(from.upgradeCost) * kPiggyBankDepositShare;
        to.Get<PiggyBank>().AddCoins(static_cast<int>(0.5f + deposit + static_cast<float>(bank->currentCoins)), false);
    }
}

}  // namespace

SceneObject* Zi2GameTile::BuildTower(TowerType towerType, bool noCharge, bool isPreplaced, int towerLevel) {
    if (myTowerObj) return nullptr;
    const Template* prefab = Resources::Find<Template>(TowerData::TowerPrefabPath(towerType));
    if (!prefab) return nullptr;

    if (auto* bank = PlaceTower(*prefab).Find<PiggyBank>()) {
        // A new bank starts with its share of the price even when the tower is free. The cast cuts
        // the fraction: a price of 52 gives 46.8, so 46 coins.
        const auto price = static_cast<float>(TowerData::towerCosts[TowerType::PiggyBank]);
        bank->AddCoins(static_cast<int>(price * kPiggyBankDepositShare), false);
    }
    Board::Instance().host().CalculatePathing();
    if (!noCharge) Charge(towerType);
    // Higher levels are reached by free upgrades, so a request for level 3 upgrades twice, and a
    // kind with fewer levels stops at its last. Each step replaces myTowerObj, so the pointer to
    // return is read only afterwards.
    for (int level = 1; level < towerLevel && myTower->upgradeToThisTowerPrefab; ++level) UpgradeTower(true);
    if (!noCharge || isPreplaced) ActionManager::TriggerTowerBuiltAction();
    return myTowerObj;
}

// The tower becomes a child of the tile, which is how TowerBrain and Battery find their
// Zi2GameTile. One already in the slot is not destroyed here; UpgradeTower keeps hold of it for
// that.
TowerBrain& Zi2GameTile::PlaceTower(const Template& towerPrefab) {
    myTowerObj = towerPrefab.Instantiate(Object());
    myTower = myTowerObj->Get<TowerBrain>();
    return *myTower;
}

void Zi2GameTile::BuildPrePlacedTower(TowerType towerType, PlacementMode mode) {
    // In play the new tower replaces the one that stands there, which is sold with its refund. An
    // editor tap toggles instead, and asks CanBeEdited before building so that no tower appears
    // that the phase cannot record.
    if (mode != PlacementMode::eEditorMode_ClickToAddRemoveRotate) {
        SellTower();
        BuildTower(towerType, true, true, 1);
    } else if (myTowerObj) {
        RemoveTowerInEditor();
    } else if (CanBeEdited() && BuildTower(towerType, true, true, 1)) {
        RecordTowerInEditedPhase(towerType);
    }
}

void Zi2GameTile::RemoveTowerInEditor() {
    if (!myTowerObj || !CanBeEdited()) return;
    Board& board = Board::Instance();
    RecordTowerInEditedPhase(TowerType::None);
    --board.counters.numTowersBuilt[myTower->towerType];
    myTowerObj->DestroyNow();
    board.host().CalculatePathing();
}

void Zi2GameTile::RecordTowerInEditedPhase(TowerType towerType) const {
    const Board& board = Board::Instance();
    const int phase = board.m_editorCurrentPhaseID;
    const TileCoords at = GetMyTileCoords();
    // Indexes the phase without a test, so callers have to pass CanBeEdited first.
    Grid<TowerType>& towers = phase == 0 ? board.def->preplacedTowerArray : board.def->levelPhases[phase].towersToAdd;
    towers(at.x, at.y) = towerType;
}

void Zi2GameTile::UpgradeTower(bool noCharge) {
    if (!myTower || !myTower->upgradeToThisTowerPrefab) return;
    // PlaceTower overwrites the slot, while the old tower is still needed for its aim, savings and
    // type.
    TowerBrain& old = *myTower;
    LevelCounters& counters = Board::Instance().counters;
    if (!noCharge) {
        if (counters.numCoins < old.upgradeCost) return;
        counters.AddToCoins(-old.upgradeCost);
    }

    Poof(old);
    CarryOver(old, PlaceTower(*old.upgradeToThisTowerPrefab));
    // The new tower has already counted itself in OnCreate, so an upgrade within one kind leaves
    // the total as it was.
    --counters.numTowersBuilt[old.towerType];
    old.Object().DestroyNow();
    if (noCharge) return;
    ActionManager::TriggerTowerUpgradedAction(myTower->towerType);
    Board::Instance().statistics.AddToTowerUpgrades();
}

void Zi2GameTile::SellTower() {
    if (!myTower || myTower->sellPending) return;
    TowerBrain& tower = *myTower;
    Board& board = Board::Instance();

    Poof(tower);
    SoundManager::PlayWorldSound(board.assets.whitePoofSound);
    // Set before the action goes out, so that a listener selling this tile again is turned back at
    // the top.
    tower.sellPending = true;
    ActionManager::TriggerTowerSoldAction();
    board.statistics.AddToTowersSold();
    --board.counters.numTowersBuilt[tower.towerType];

    Refund(tower);
    tower.Object().Destroy();
    // The slot is cleared before the battery and path updates, so that they find the tile empty.
    // The reference is still read below, so the object has to outlive the call to Destroy.
    myTowerObj = nullptr;
    myTower = nullptr;
    if (tower.Find<Battery>()) RecalcWhichTilesAreBatteryPowered(board.theMap);
    if (tower.Find<PiggyBank>()) {
        const TileCoords at = GetMyTileCoords();
        board.host().AddRemoveDoodad(at.x, at.y, DoodadType::eSmashedPiggyBank, PlacementMode::ePlayMode_Spawn,
                                     BoardHost::kNoHealthOverride);
    }
    board.host().CalculatePathing();
}

void Zi2GameTile::Refund(const TowerBrain& tower) const {
    Board& board = Board::Instance();
    if (const auto* battery = tower.Find<Battery>()) {
        const int sparks = battery->GetCurrentSellValue();
        board.counters.AddToSparks(sparks);
        board.view.CreateFloater(FloaterType::Spark, fmt::format("+{}", sparks), Object().Position());
    } else if (tower.towerType != TowerType::HeartBomb) {
        const auto* bank = tower.Find<PiggyBank>();
        const int coins = bank ? bank->GetCurrentSellValue() : tower.sellValue;
        board.counters.AddToCoins(coins);
        board.view.CreateFloater(FloaterType::Coin, fmt::format("+{}", coins), Object().Position());
    }
}

void Zi2GameTile::Poof(const TowerBrain& tower) const {
    // Hangs from the tile and not from the tower, so it stays when the tower is destroyed.
    if (tower.poofPrefab) tower.poofPrefab->Instantiate(Object());
}
