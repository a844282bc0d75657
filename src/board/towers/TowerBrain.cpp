/*
 * Carries what towers have in common: their count, their indicators, saving, and the charge of
 * those that are activated instead of upgraded. Such a tower starts ready. OnActivate empties its
 * charge and starts the board's power, kDeactivateAllPowerTowers ends that turn, and OnUpdate then
 * refills the charge until the tower is ready again. Restore works on a tower that already exists
 * and overwrites the state that OnCreate gave it.
 */
#include "board/towers/TowerBrain.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/indicators/RechargeIndicator.h"
#include "board/indicators/UpgradeIndicator.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/Battery.h"
#include "board/towers/PiggyBank.h"
#include "board/towers/TowerTurret3D.h"
#include "core/balance/TowerData.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"

namespace {

// Null means no ring, and CreateIndicators then makes no recharge indicator.
const Template* ChargeRingPrefab(TowerType towerType, const BoardAssets& assets) {
    if (towerType == TowerType::HeartBomb) return assets.bombChargeIndicatorPrefab;
    const bool hasRing = towerType == TowerType::UFO || towerType == TowerType::Whirlwind;
    return hasRing ? assets.rechargeIndicatorPrefab : nullptr;
}

}  // namespace

const Template* TowerBrain::GetProjectilePrefab(TowerType towerType, int towerLevel) {
    const auto* tower = Resources::Find<Template>(TowerData::TowerPrefabPath(towerType, towerLevel));
    // Looks into the template itself, so no tower is created. A missing template, turret or
    // launcher gives null.
    const TowerTurret3D* turret = tower ? tower->Peek<TowerBrain>()->myTurret3D.Get() : nullptr;
    return turret && turret->launcher ? turret->launcher->projectilePrefab : nullptr;
}

TileCoords TowerBrain::Tile() const {
    // Looked up on first use and then kept, so a tower must not move to another tile.
    if (!m_tile) m_tile = Object().Parent()->Get<Zi2GameTile>().GetMyTileCoords();
    return *m_tile;
}

void TowerBrain::OnCreate() {
    Listen(kOnActivate, &TowerBrain::OnActivate);
    Listen(kDeactivateAllPowerTowers, [this] { isActive = false; });

    Board& board = Board::Instance();
    // Zi2GameTile takes this off again when it sells, upgrades or removes the tower.
    ++board.counters.numTowersBuilt[towerType];
    if (activateInsteadOfUpgrade) {
        currentChargePercentage = 1;
        SetReady(true);
    }
    poofPrefab->Instantiate(Object());
    SoundManager::PlayWorldSound(board.assets.whitePoofSound);
    CreateIndicators();
}

void TowerBrain::CreateIndicators() {
    const BoardAssets& assets = Board::Instance().assets;
    if (upgradeIndicatorAnchor) {
        myUpgradeIndicator = FloatingElement::Create<UpgradeIndicator>(*assets.upgradeIndicatorPrefab);
        myUpgradeIndicator->SetData(upgradeIndicatorAnchor, activateInsteadOfUpgrade);
    }
    if (batteryPoweredIndicatorAnchor) {
        myBatteryPoweredIndicator = FloatingElement::Create<UpgradeIndicator>(*assets.batteryPoweredIndicatorPrefab,
                                                                              batteryPoweredIndicatorAnchor);
    }
    if (const Template* ring = ChargeRingPrefab(towerType, assets); ring && rechargeIndicatorAnchor) {
        myRechargeIndicator = FloatingElement::Create<RechargeIndicator>(*ring);
        myRechargeIndicator->SetData(rechargeIndicatorAnchor, *this);
    }
}

void TowerBrain::OnUpdate() {
    // The charge stands still during the tower's own turn and while a bomb's fuse burns. At 0.05
    // per second, a full charge from 0 to 1 takes 20 seconds.
    if (activateInsteadOfUpgrade && !isActive && !IsFuseBurning()) {
        currentChargePercentage += rechargeSpeedPerSecond * Time2::deltaTime();
        if (currentChargePercentage >= 1) SetReady(true);
    }
    ShowIndicators();
}

void TowerBrain::ShowIndicators() {
    const Board& board = Board::Instance();
    if (myUpgradeIndicator) {
        // A tower that is activated shows this when it is ready and no power tower is running, the
        // others when the coins cover the upgrade.
        myUpgradeIndicator->Enable(activateInsteadOfUpgrade ? activateIsReady && !board.power.powerTowerIsActive()
                                                            : board.counters.numCoins >= upgradeCost);
    }
    if (myBatteryPoweredIndicator) {
        // A base damage of 0 asks about neighbouring batteries without draining them. With none
        // beside the tower the factor is exactly 1.
        myBatteryPoweredIndicator->Enable(Battery_GetDamageMultiplier(board.theMap, Tile(), 0) > 1);
    }
    if (myRechargeIndicator) {
        // The bomb's ring shows while its fuse burns, the others while the charge fills.
        myRechargeIndicator->Enable(towerType == TowerType::HeartBomb ? IsFuseBurning()
                                                                      : !activateIsReady && !isActive);
    }
}

void TowerBrain::OnActivate() {
    SetReady(false);
    currentChargePercentage = 0;
    // Holds back the recharge in OnUpdate until kDeactivateAllPowerTowers clears it.
    isActive = true;
    Board::Instance().power.Start(towerType, maxActiveTime);
}

void TowerBrain::SetReady(bool ready) {
    activateIsReady = ready;
    if (readySprite) readySprite->SetActive(ready);
}

bool TowerBrain::IsFuseBurning() const {
    return myTurret3D && myTurret3D->bombTimerActive();
}

void TowerBrain::OnDestroy() {
    FloatingElement::Discard(myUpgradeIndicator);
    FloatingElement::Discard(myBatteryPoweredIndicator);
    FloatingElement::Discard(myRechargeIndicator);
}

bool TowerBrain::IsPowerTower() const {
    // A heart bomb is activated too, but is left out here, so Save and Restore pass over its
    // charge.
    return activateInsteadOfUpgrade && towerType != TowerType::HeartBomb;
}

Zi2TowerData TowerBrain::Save() const {
    Zi2TowerData data{.myTileX = Tile().x, .myTileY = Tile().y, .towerType = towerType, .towerLevel = towerLevel};
    if (const auto* battery = Find<Battery>()) data.batteryPower = battery->power;
    if (const auto* bank = Find<PiggyBank>()) data.currentCoins = bank->currentCoins;
    if (IsPowerTower()) {
        data.currentChargePercentage = currentChargePercentage;
        data.activateIsReady = activateIsReady;
        data.isActive = isActive;
    }
    if (myTurret3D) myTurret3D->Save(data);
    return data;
}

void TowerBrain::Restore(const Zi2TowerData& data) {
    // Saved power and coins are clamped to what the tower can hold.
    if (auto* battery = Find<Battery>()) battery->power = std::clamp(data.batteryPower, 0.0f, Battery::maxPower);
    if (auto* bank = Find<PiggyBank>()) bank->currentCoins = std::clamp(data.currentCoins, 0, bank->maxCoins);
    if (IsPowerTower()) {
        // The power period is not saved, so nothing would ever end an active tower's turn.
        currentChargePercentage = data.currentChargePercentage;
        // Needed for false as well, since OnCreate has already made the tower ready with a charge
        // of 1. One saved at 0.4 goes back to charging from there.
        SetReady(data.activateIsReady);
    }
    if (myTurret3D) myTurret3D->Restore(data);
}
