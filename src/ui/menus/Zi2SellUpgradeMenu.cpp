/*
 * Runs the menu that offers to upgrade or sell the tower on a tile. A show request looks up the
 * tile's tower, opens the menu, fills the two buttons and fades the tower's range sprite in. From
 * then on each late update puts the rows back over the tile, until the tower is gone or its bomb
 * timer runs. The handle myTower ties these steps together, so it has to be set before Show.
 */
#include "ui/menus/Zi2SellUpgradeMenu.h"

#include <array>

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/services/ActionManager.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/menus/Zi2SellUpgradeMenuButton.h"

namespace {

// On the lowest rows there is no room below the tower, so the sell button stands beside it, towards the middle.
constexpr std::array kPivotYByRow{-0.45f, -0.15f};
constexpr int kMiddleColumn = 4;
constexpr float kPivotXToTheRight = -0.35f;
constexpr float kPivotXToTheLeft = 1.35f;

// On rows 0 and 1 the side depends on the column: tile (2, 0) gets (-0.35, -0.45) and tile (6, 0)
// gets (1.35, -0.45). From row 2 up the pivot is the centre. j must not be negative, as it indexes
// the table.
Vec2 BottomRowPivot(int i, int j) {
    if (j >= std::ssize(kPivotYByRow)) return Anchor::Center;
    return {i < kMiddleColumn ? kPivotXToTheRight : kPivotXToTheLeft, kPivotYByRow[j]};
}

}  // namespace

void Zi2SellUpgradeMenu::OnCreate() {
    Close();
    Subscribe(ActionManager::instance().ShowSellUpgradeMenuAction, &Zi2SellUpgradeMenu::HandleShowSellUpgradeMenu);
    Subscribe(ActionManager::instance().HideSellUpgradeMenuAction, &Zi2SellUpgradeMenu::HandleHideSellUpgradeMenu);
}

void Zi2SellUpgradeMenu::OnLateUpdate() {
    if (!IsOpen()) return;
    // Another heart bomb may light this one's fuse.
    if (myTower && !(myTower->myTurret3D && myTower->myTurret3D->bombTimerActive())) {
        UpdatePosition();
    } else {
        Dismiss();
    }
}

void Zi2SellUpgradeMenu::HandleShowSellUpgradeMenu(int i, int j) {
    if (IsOpen()) return Hide();

    Zi2GameTile& tile = Board::Instance().theMap.GetGameTile(i, j);
    // Show dereferences myTower without a test, so a request must name a tile with a tower on it.
    myTower = tile.myTower;
    Open(tile);
    Show();
    // Set at each opening, since the same row serves tiles on both sides of the board; later
    // frames only move the rows.
    bottomRow->pivot = BottomRowPivot(i, j);
    UpdatePosition();
}

void Zi2SellUpgradeMenu::Show() {
    using MenuButton = Zi2SellUpgradeMenuButton;
    upgradeTwistLabel->SetActive(MenuButton::TwistForbidsUpgrade(*myTower));
    sellTwistLabel->SetActive(MenuButton::TwistForbidsSelling(*myTower));
    topButton->InitButton(MenuButton::Type::Upgrade, *myGameTile);
    bottomButton->InitButton(MenuButton::Type::Sell, *myGameTile);
    // A heart bomb is not for sale. The flag is set either way because the same button serves the
    // next tower too.
    bottomButton->Object().SetActive(myTower->towerType != TowerType::HeartBomb);

    SetShown(RangeSprite(), true);
    StartTask(AlphaRangeSpriteIn(kFadeSpeed));
}

void Zi2SellUpgradeMenu::Hide() {
    Close();
    // myTower outlives the closing, since the sprite to hide is reached through it.
    SetShown(RangeSprite(), false);
}

// Null when the tower is gone or has no turret.
SceneObject* Zi2SellUpgradeMenu::RangeSprite() const {
    return myTower && myTower->myTurret3D ? myTower->myTurret3D->myRangeSprite.Get() : nullptr;
}

// growSpeed is alpha per second. At speed 4 and frames of 0.1 s the alpha goes 0.4, 0.8, 1, the
// last step being cut to 1. The handle is tested again each frame, so the fade ends if the sprite
// goes away meanwhile.
Task Zi2SellUpgradeMenu::AlphaRangeSpriteIn(float growSpeed) {
    const Handle<SpriteRenderer> range = RangeSprite() ? RangeSprite()->FindInChildren<SpriteRenderer>() : nullptr;
    for (float alpha = 0; range && alpha < 1;) {
        alpha = std::min(alpha + growSpeed * FrameTime(), 1.f);
        range->color = kWhite.WithAlpha(alpha);
        co_await NextFrame();
    }
}
