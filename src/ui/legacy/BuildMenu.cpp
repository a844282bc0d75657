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
    for (SceneObject* button : std::exchange(m_buttons, {})) button->Destroy();

    std::vector<TowerType> offered = OfferedTowers(GoalUnlocks::Ignored);
    if (offered.empty()) offered = {TowerType::None};
    const int count = static_cast<int>(offered.size());
    const int numTopRowButtons = count - BottomRowLength(count);

    const float height = Object().Position().y;
    const int rowAboveTile = height < -kMiddleBand && numTopRowButtons < count ? 2 : 1;
    const int topRow = height > kMiddleBand ? -1 : rowAboveTile;
    const int bottomRow = topRow == 1 ? -1 : topRow - 1;
    for (int k = 0; k < count; ++k) {
        const bool isTop = k < numTopRowButtons;
        CreateBuildButton(offered[k], isTop ? k : k - numTopRowButtons, isTop ? topRow : bottomRow);
    }
}

void BuildMenu::OnUpdate() {
    currentProgress = std::min(currentProgress + (disappearing ? -FrameTime() : FrameTime()), appearSeconds);
    if (disappearing && currentProgress <= 0) Object().Destroy();
}

void BuildMenu::CreateBuildButton(TowerType towerType, int column, int row) {
    m_buttons.emplace_back(buttonPrefab->Instantiate(Object(), [&](SceneObject& button) {
        button.Get<BuildMenuButton>().towerType = towerType;
        button.SetLocalPosition(Vec3(column, row, 0) * Vec3{buttonWH + buttonHorizontalBufferDist, rowVertOffset, 0});
    }));
}
