/*
 * Fills a menu with tower buttons when the show event names a tile, and keeps it over that tile
 * until it is dismissed. The show handler clears the old buttons, opens the menu on the tile,
 * splits the offer into rows and creates the buttons. The late update then places the menu again
 * in each frame, or dismisses it if the tile no longer fits. The row counts are set once per
 * opening, and both the layout and the measuring rely on them.
 */
#include "ui/menus/Zi2BuildMenu.h"

#include <array>

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/balance/TowerData.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/LinearLayout.h"
#include "ui/menus/TowerOffer.h"
#include "ui/menus/Zi2BuildButton.h"

namespace {

constexpr float kStartingRotation = 100;  // degrees

/// Near a side of the board, most of the menu lies towards its middle.
constexpr std::array kPivotByColumn{0.1f, 0.22f, 0.34f, 0.5f, 0.5f, 0.5f, 0.66f, 0.78f, 0.9f};

// The tile shows between the rows, except at the board's lower and upper edges, where both rows lie on one side.
constexpr float kSpacingAroundTile = 140;
constexpr float kSpacingSideBySide = 20;
constexpr int kHighestLowRow = 1;
constexpr Padding kAboveTile{.bottom = 360};
constexpr int kTopRow = 8;
constexpr Padding kBelowTile{.top = 300};

}  // namespace

// Buttons left of a row's middle start turned one way, those right of it the other, and one in the
// exact middle not at all. In a row of three, last is 2, so places 0, 1 and 2 get 100, 0 and -100;
// in a row of four none gets 0.
float Zi2BuildMenu::CalcStartingRotation(int index, int numTopRowButtons, int numBottomRowButtons) {
    const bool isTopRow = index < numTopRowButtons;
    const int last = (isTopRow ? numTopRowButtons : numBottomRowButtons) - 1;
    const int place = isTopRow ? index : index - numTopRowButtons;
    if (2 * place == last) return 0;
    return 2 * place < last ? kStartingRotation : -kStartingRotation;
}

void Zi2BuildMenu::OnCreate() {
    Close();
    Subscribe(ActionManager::instance().ShowBuildMenuAction, &Zi2BuildMenu::HandleShowBuildMenu);
    Subscribe(ActionManager::instance().HideBuildMenuAction, &Zi2BuildMenu::HandleHideBuildMenu);
    // Land that comes or goes may cut the roruze off where the menu offers towers, or no longer.
    Subscribe(ActionManager::instance().RequestAdvancePhaseAction, [this] {
        if (IsOpen()) Dismiss();
    });
}

void Zi2BuildMenu::OnLateUpdate() {
    if (!IsOpen()) return;
    // A phase change or the editor may take the tile away, or put something on it.
    if (myGameTile && !myGameTile->IsImpassable() && !myGameTile->myObstacle) {
        UpdatePosition();
    } else {
        Dismiss();
    }
}

void Zi2BuildMenu::HandleShowBuildMenu(int i, int j) {
    // A second request while the menu is open closes it, whichever tile it names.
    if (IsOpen()) return HandleHideBuildMenu();

    RemoveEvery<Zi2BuildButton>(m_menuRoot->Object());
    Open(Board::Instance().theMap.GetGameTile(i, j));

    const std::vector<TowerType> offered = OfferedTowers(GoalUnlocks::Counted);
    const int count = static_cast<int>(offered.size());
    m_numBottomRowButtons = BottomRowLength(count);
    // Seven offers give 4 on top and 3 below. With no offer the top row still counts as 1.
    m_numTopRowButtons = std::max(count - m_numBottomRowButtons, 1);
    m_topRowDarkener->SetActive(m_numTopRowButtons > 1);
    m_bottomRowDarkener->SetActive(m_numBottomRowButtons > 1);
    for (int k = 0; k < count; ++k) {
        CreateBuildButton(offered[k], k < m_numTopRowButtons,
                          CalcStartingRotation(k, m_numTopRowButtons, m_numBottomRowButtons));
    }
    UpdatePosition();
}

void Zi2BuildMenu::CreateBuildButton(TowerType towerType, bool isTopRow, float startingRotation) const {
    SceneObject& row = (isTopRow ? m_topRowContainer : m_bottomRowContainer)->Object();
    m_buildButtonPrefab->Instantiate(row).Get<Zi2BuildButton>().Init(towerType, TowerIconPath(towerType),
                                                                     startingRotation);
}

void Zi2BuildMenu::ArrangeRows() const {
    const TileCoords tile = myGameTile->GetMyTileCoords();
    const bool leans = m_numTopRowButtons > 1 && tile.x < std::ssize(kPivotByColumn);
    // At column 0 a tenth of the width lies left of the tile and the rest right of it; column 8
    // mirrors this.
    m_menuRoot->pivot = {leans ? kPivotByColumn[tile.x] : 0.5f, 0.5f};

    if (tile.y > kTopRow) return LogError("WUT");
    auto& layout = m_menuRoot->Get<LinearLayout>();
    // A menu of one row keeps the usual spacing at the lower edge, as it has no second row to
    // bring up.
    const bool isAbove = tile.y <= kHighestLowRow && m_numBottomRowButtons > 0;
    const bool isBelow = tile.y == kTopRow;
    layout.spacing = isAbove || isBelow ? kSpacingSideBySide : kSpacingAroundTile;
    layout.padding = isAbove ? kAboveTile : isBelow ? kBelowTile : Padding{};
}

void Zi2BuildMenu::UpdatePosition() {
    // Has to come first, since pivot, spacing and padding change the box that PlaceOverTile
    // measures.
    ArrangeRows();
    if (m_numBottomRowButtons > 0) {
        PlaceOverTile({m_topRowContainer, m_bottomRowContainer});
    } else {
        PlaceOverTile({m_topRowContainer});
    }
}
