/*
 * Shows one tower's price and state in the build menu and builds that tower on a tap. Init sets
 * the kind, fills in the looks and starts two animations. The looks are then worked out again in
 * every frame, so the price colour and the signs follow the counters while the menu is open.
 */
#include "ui/menus/Zi2BuildButton.h"

#include "board/tiles/Zi2GameTile.h"
#include "core/balance/TowerData.h"
#include "core/balance/TwistManager.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/Image.h"
#include "level/Zi2GameManager.h"
#include "ui/menus/TowerOffer.h"

namespace {

constexpr float kTurnsInPerSecond = 10;

}  // namespace

void Zi2BuildButton::Init(TowerType towerType, std::string_view iconPath, float startingRotation) {
    m_towerType = towerType;
    Object().SetName("Build" + NameOf(towerType));
    SetPicture(*mySprite, iconPath);
    UpdateAppearance();
    StartTask(GrowIn(kGrowSpeed));
    // The speed grows with the angle, so any start but 0 takes 0.1 s: 100 degrees turn at 1000 per
    // second. A start of 0 ends the task at once.
    StartTask(RotateIn(startingRotation, std::abs(startingRotation) * kTurnsInPerSecond));
}

void Zi2BuildButton::OnTap() const {
    if (m_towerType == TowerType::None || !CanAffordTower(m_towerType) || IsAtTwistLimit()) return;
    const Zi2GameManager& game = Zi2GameManager::Instance();
    // The button does not hold its tile, so the last press must still be the one that opened the
    // menu.
    game.board.theMap.GetGameTile(game.taps.Clicked_i, game.taps.Clicked_j).BuildTowerNormally(m_towerType);
    ActionManager::TriggerHideBuildMenu();
    ActionManager::TriggerHideMenuDismissButton();
}

void Zi2BuildButton::UpdateAppearance() {
    const bool isTower = m_towerType != TowerType::None;
    const bool affordable = CanAffordTower(m_towerType);
    const bool isAtLimit = IsAtTwistLimit();
    if (isTower) {
        ShowPrice(TowerData::towerCosts[m_towerType], TowerData::towerCostIsSparks[m_towerType], affordable);
    } else {
        HidePrice();
    }
    SetForbidden(isAtLimit || (isTower && !affordable));
    myTwistLabel->SetActive(isAtLimit);
}

bool Zi2BuildButton::IsAtTwistLimit() const {
    const auto isReached = [](TowerType counted, float limit) {
        // A limit with a fraction counts as its whole part: three towers reach a limit of 3.7.
        return static_cast<float>(Board::Instance().CountNumTowers(counted, 0, true)) >= std::trunc(limit);
    };
    // Batteries are exempt from both their own limit and the total.
    return m_towerType != TowerType::Battery && (isReached(m_towerType, TwistManager::GetTowerLimit(m_towerType)) ||
                                                 isReached(TowerType::numTypes, TwistManager::GetTotalTowerLimit()));
}

Task Zi2BuildButton::RotateIn(float startingRotation, float rotateSpeed) {
    for (float left = std::abs(startingRotation); left > 0;) {
        left = std::max(left - rotateSpeed * FrameTime(), 0.f);
        mySprite->Object().SetLocalEuler({0, 0, std::copysign(left, startingRotation)});
        co_await NextFrame();
    }
}
