/*
 * Lays out a button for each tower on offer in one or two rows around the tile, and lets a button
 * build on the tile among its parents. Show takes the offer, splits it and fills the top row
 * first, as both rows draw from one running index. Hide only sets a flag; OnUpdate then counts the
 * progress back to zero and destroys the menu.
 */
#include "ui/legacy/BuildMenu.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "ui/menus/TowerOffer.h"

namespace {

/// Further than this from the board's middle, both rows lie on the side towards it.
constexpr float kMiddleBand = 0.375f;

}  // namespace

void BuildMenuButton::BuildTower() const {
    if (towerType == TowerType::None || !Board::Find() || !CanAffordTower(towerType)) return;
    Object().FindInParents<Zi2GameTile>()->BuildTowerNormally(towerType);
    Object().FindInParents<BuildMenu>()->Hide();
}

void BuildMenu::Show() {
    m_offered = OfferedTowers(GoalUnlocks::Ignored);
    if (m_offered.empty()) m_offered = {TowerType::None};
    const int numBottomRowButtons = BottomRowLength(static_cast<int>(m_offered.size()));
    const int numTopRowButtons = static_cast<int>(m_offered.size()) - numBottomRowButtons;

    // Rows count in steps of rowVertOffset from the tile. Six towers make two rows of three: at
    // height -0.5 they go to 2 and 1, at 0 to 1 and -1, and at 0.5 to -1 and -2.
    const float height = Object().Position().y;
    const int rowAboveTile = height < -kMiddleBand && numBottomRowButtons > 0 ? 2 : 1;
    const int topRow = height > kMiddleBand ? -1 : rowAboveTile;
    nextBuildableTowerButtonIndex = -1;
    FillRow(topRowButtons, numTopRowButtons, topRow);
    FillRow(bottomRowButtons, numBottomRowButtons, topRow == 1 ? -1 : topRow - 1);
}

void BuildMenu::OnUpdate() {
    currentProgress = std::min(currentProgress + (disappearing ? -FrameTime() : FrameTime()), appearSeconds);
    if (disappearing && currentProgress <= 0) Object().Destroy();
}

void BuildMenu::FillRow(Buttons& buttons, int count, int row) {
    for (SceneObject* button : std::exchange(buttons, {})) button->Destroy();
    for (int column = 0; column < count; ++column) {
        SceneObject& button = CreateNextBuildableTowerButton();
        button.SetLocalPosition(Vec3(column, row, 0) * Vec3{buttonWH + buttonHorizontalBufferDist, rowVertOffset, 0});
        buttons.emplace_back(button);
    }
}

SceneObject& BuildMenu::CreateNextBuildableTowerButton() {
    return CreateBuildButton(m_offered.at(++nextBuildableTowerButtonIndex));
}

SceneObject& BuildMenu::CreateBuildButton(TowerType towerType) const {
    return buttonPrefab->Instantiate(Object(),
                                     [&](SceneObject& button) { button.Get<BuildMenuButton>().towerType = towerType; });
}
