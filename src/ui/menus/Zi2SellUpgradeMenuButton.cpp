/*
 * Drives both buttons of the menu over a tower, with buttonType choosing between sale and upgrade.
 * InitButton binds the button to a tile and picks the icon once, while the price and the forbidden
 * look are worked out again every frame, since coins and readiness change under an open menu. A
 * tap checks the same conditions for itself before it acts on the tile or the tower, and then
 * closes the menu.
 */
#include "ui/menus/Zi2SellUpgradeMenuButton.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/Battery.h"
#include "board/towers/PiggyBank.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/balance/TwistManager.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/Image.h"

namespace {

/// By SellUpgradeButtonType.
constexpr std::array buttonIconSpriteNames{"UI/biSell", "UI/biUpgrade", "UI/biActivate"};

// The menu and the dismiss button are hidden by separate actions, so both are triggered.
void CloseMenu() {
    ActionManager::TriggerHideSellUpgradeMenu();
    ActionManager::TriggerHideMenuDismissButton();
}

bool CanPayUpgrade(const TowerBrain& tower) {
    return Board::Instance().counters.numCoins >= tower.upgradeCost;
}

// Only the number on the button; the tile carries out the sale. A battery works out its own value,
// and a piggy bank holding 30 coins shows 30, whatever its sellValue.
int RefundFor(const TowerBrain& tower) {
    if (const auto* battery = tower.Find<Battery>()) return battery->GetCurrentSellValue();
    if (const auto* piggyBank = tower.Find<PiggyBank>()) return piggyBank->currentCoins;
    return tower.sellValue;
}

}  // namespace

// A tower with no next prefab is at its own top level, which is not the twist's doing, so the
// answer is false. The limit loses its fraction: at 2.9 a tower of level 2 is held back, while one
// of level 1 may still go up.
bool Zi2SellUpgradeMenuButton::TwistForbidsUpgrade(const TowerBrain& tower) {
    return tower.upgradeToThisTowerPrefab &&
           static_cast<float>(tower.towerLevel) >= std::trunc(TwistManager::MaxUpgradeLevel(tower.towerType));
}

bool Zi2SellUpgradeMenuButton::TwistForbidsSelling(const TowerBrain& tower) {
    return tower.towerType != TowerType::PiggyBank && !TwistManager::IsSellingEnabled();
}

// The tile must have a tower, because IconPath dereferences it. Type and tower are set first,
// since the icon depends on both.
void Zi2SellUpgradeMenuButton::InitButton(Type type, Zi2GameTile& tile) {
    buttonType = type;
    myGameTile = tile;
    myTower = tile.myTower;
    SetPicture(*mySprite, IconPath());
    UpdateAppearance();
}

void Zi2SellUpgradeMenuButton::OnTapButton() const {
    if (!myTower) return;
    if (buttonType == Type::Sell) {
        SellTower();
    } else {
        // Upgrade and Activate share this path; the tower's state decides which of them happens.
        UpgradeOrActivateTower();
    }
}

void Zi2SellUpgradeMenuButton::UpdateAppearance() {
    // An update may come before the first InitButton, while myTower is still empty.
    if (!myTower) return;
    if (buttonType == Type::Sell) {
        ShowSale();
    } else {
        ShowUpgrade();
    }
}

// Activation is asked about before the next level, so a tower that activates keeps that icon even
// if it could also be upgraded. "UI/biMax" covers both the last level and a level that a twist
// forbids.
std::string_view Zi2SellUpgradeMenuButton::IconPath() const {
    const auto iconOf = [](Type type) { return buttonIconSpriteNames[ToInt(type)]; };
    if (buttonType == Type::Sell) return myTower->Find<PiggyBank>() ? "UI/biSmashPig" : iconOf(Type::Sell);
    if (myTower->activateInsteadOfUpgrade) return iconOf(Type::Activate);
    return HasNextLevel() ? iconOf(Type::Upgrade) : "UI/biMax";
}

void Zi2SellUpgradeMenuButton::ShowUpgrade() {
    if (HasNextLevel()) {
        ShowPrice(myTower->upgradeCost, false, CanPayUpgrade(*myTower));
        SetForbidden(!CanPayUpgrade(*myTower));
    } else {
        HidePrice();
        // A tower that is merely at its top level is not marked as forbidden; one that activates
        // is, until it can.
        SetForbidden(myTower->activateInsteadOfUpgrade && !CanActivate());
    }
}

void Zi2SellUpgradeMenuButton::ShowSale() {
    // A sale costs nothing, so true stands where ShowUpgrade passes CanPayUpgrade.
    ShowPrice(RefundFor(*myTower), myTower->Find<Battery>() != nullptr, true);
    SetForbidden(TwistForbidsSelling(*myTower));
}

bool Zi2SellUpgradeMenuButton::HasNextLevel() const {
    return myTower->upgradeToThisTowerPrefab && !TwistForbidsUpgrade(*myTower);
}

// A heart bomb needs no charging. Other towers must be ready themselves, and must wait while a
// power tower is active on the board.
bool Zi2SellUpgradeMenuButton::CanActivate() const {
    if (myTower->towerType == TowerType::HeartBomb) return true;
    return myTower->activateIsReady && !Board::Instance().power.powerTowerIsActive();
}

// The heart bomb comes first, whatever its other fields say. When no branch applies, for example
// with too few coins, the tap does nothing and the menu stays open.
void Zi2SellUpgradeMenuButton::UpgradeOrActivateTower() const {
    if (myTower->towerType == TowerType::HeartBomb) {
        CloseMenu();
        myTower->myTurret3D->TriggerDetonationCountdown();
    } else if (myTower->activateInsteadOfUpgrade && CanActivate()) {
        myTower->Object().Send(kOnActivate);
        CloseMenu();
    } else if (HasNextLevel() && CanPayUpgrade(*myTower)) {
        myGameTile->UpgradeTower(false);
        CloseMenu();
    }
}

void Zi2SellUpgradeMenuButton::SellTower() const {
    // Tested here as well, because OnTapButton gets here whatever the button looks like.
    if (TwistForbidsSelling(*myTower)) return;
    myGameTile->SellTower();
    CloseMenu();
}
