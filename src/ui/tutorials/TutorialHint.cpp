/*
 * Leads the player through m_steps in order. OnUpdate ends the hint, moves on from a finished
 * step, or shows the current one; OnLateUpdate then lays the hand on the tile. Subscriptions feed
 * both the flag that hides the hint under an open menu and the counts of towers built and
 * upgraded, by which a step may be finished elsewhere on the board.
 */
#include "ui/tutorials/TutorialHint.h"

#include "board/towers/TowerBrain.h"
#include "core/services/ActionManager.h"
#include "core/services/Time2.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tutorials/Tutorial_TapGameTile.h"

namespace {

/// The hand's turn when it points down at its tile from above, since a tower or an obstacle on the tile in front
/// stands over the near half of it, and the hand would lie over that.
constexpr Vec3 kFromAbove{0, 0, 180};  // degrees

// The tile in front has the next lower y. On the lowest row there is none, and the answer is
// false.
bool StandsInFront(const Board& board, TileCoords tile) {
    const Zi2GameTile* front = board.theMap.GetGameTileNull(tile.x, tile.y - 1);
    return front && (front->myTower || front->myObstacle);
}

}  // namespace

// Any bubble would do, since OnUpdate gives them all the same tile. Taps are ignored on steps of
// words alone, after the last step and while a menu is open.
void TutorialHint::PressPointedTile() const {
    if (m_current < m_steps.size() && m_steps[m_current].tile && !m_menuIsOpen) m_bubbles.front().button->OnTap();
}

void TutorialHint::OnCreate() {
    ActionManager& hub = ActionManager::instance();
    Subscribe(hub.ShowBuildMenuAction, [this](int, int) { m_menuIsOpen = true; });
    Subscribe(hub.ShowSellUpgradeMenuAction, [this](int, int) { m_menuIsOpen = true; });
    // The only place where the flag is cleared; the two subscriptions above can only set it.
    Subscribe(hub.ShowMenuDismissButtonAction, [this](bool show) { m_menuIsOpen = show; });
    Subscribe(hub.TowerBuiltAction, [this] { ++m_builtSinceStep; });
    Subscribe(hub.TowerUpgradedAction, [this](TowerType) { ++m_upgradedSinceStep; });
}

void TutorialHint::OnUpdate() {
    const Board& board = Board::Instance();
    if (m_current == m_steps.size() || board.gameOver) return Finish();

    const Step& step = m_steps[m_current];
    const Zi2GameTile* tile = step.tile ? board.theMap.GetGameTileNull(*step.tile) : nullptr;
    // The missing tile is tested first, because IsDone dereferences the tile for each deed but
    // Read. A step whose tile is not on the board is thus skipped. At most one step is passed per
    // frame.
    if ((step.tile && !tile) || IsDone(step, tile)) return NextStep();

    // Reading time runs on under an open menu, although the bubble is hidden then.
    m_readFor += step.deed == Deed::Read ? Time2::deltaTime() : 0;
    // While the obstacle is the marked target there is nothing to tap. If the player unmarks it,
    // the hint comes back.
    const bool isWaiting = step.deed == Deed::Break && tile->myObstacle == board.currentDoodadTarget;
    const bool isShown = !m_menuIsOpen && !isWaiting;
    Show(isShown, isShown && tile && tile->Object().IsActiveInScene(), isShown && !step.tile);
    for (const Bubble& bubble : m_bubbles) {
        SetText(bubble.text, step.text);
        // With words alone the coordinates are mere filler, as PressPointedTile does not press for
        // such a step.
        bubble.button->tileX = step.tile ? step.tile->x : 0;
        bubble.button->tileY = step.tile ? step.tile->y : 0;
    }
}

void TutorialHint::OnLateUpdate() {
    // Once the lens has been set for the frame, so that the hand stays on its tile while the camera moves.
    if (m_current == m_steps.size()) return;
    const Board& board = Board::Instance();
    const std::optional<TileCoords>& at = m_steps[m_current].tile;
    // Looked up afresh, since OnUpdate may have moved on to another step in this same frame.
    const Zi2GameTile* tile = at ? board.theMap.GetGameTileNull(*at) : nullptr;
    if (!tile) return;
    m_hand->anchoredPosition = board.view.CanvasPoint(tile->Object().Position());
    m_hand->Object().SetLocalEuler(StandsInFront(board, *at) ? kFromAbove : Vec3{0});
}

// Build, Upgrade, Target and Break need a tile. Upgrade also counts as done when the tower has
// gone, and Target when the obstacle has, since the player could no longer do what is asked.
bool TutorialHint::IsDone(const Step& step, const Zi2GameTile* tile) const {
    const Board& board = Board::Instance();
    switch (step.deed) {
        case Deed::Build: return tile->myTower || m_builtSinceStep > 0;
        case Deed::Upgrade: return !tile->myTower || tile->myTower->towerLevel > 1 || m_upgradedSinceStep > 0;
        case Deed::Target: return !tile->myObstacle || tile->myObstacle == board.currentDoodadTarget;
        case Deed::Break: return !tile->myObstacle;
        case Deed::Read: break;
    }
    return m_readFor >= kReadingTime;
}

// The counts start from zero, or a tower built during an earlier step would finish a later Build
// step at once.
void TutorialHint::NextStep() {
    ++m_current;
    m_builtSinceStep = 0;
    m_upgradedSinceStep = 0;
    m_readFor = 0;
}

void TutorialHint::Show(bool bubble, bool hand, bool playHand) const {
    m_hand->Object().SetActive(hand);
    m_playPointers.SetShown(playHand);
    for (const Bubble& each : m_bubbles) each.button->Object().SetActive(bubble);
}

void TutorialHint::Finish() const {
    Show(false, false);
    Object().SetActive(false);
}
