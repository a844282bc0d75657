#include "ui/tutorials/TutorialHint.h"

#include "core/services/ActionManager.h"
#include "engine/widgets/RectTransform.h"
#include "ui/tutorials/Tutorial_TapGameTile.h"

void TutorialHint::OnCreate() {
    ActionManager& hub = ActionManager::instance();
    Subscribe(hub.ShowBuildMenuAction, [this](int, int) { m_menuIsOpen = true; });
    Subscribe(hub.ShowSellUpgradeMenuAction, [this](int, int) { m_menuIsOpen = true; });
    Subscribe(hub.ShowMenuDismissButtonAction, [this](bool show) { m_menuIsOpen = show; });
}

void TutorialHint::OnUpdate() {
    const Board& board = Board::Instance();
    if (m_current == m_steps.size() || board.gameOver) return Finish();

    const Step& step = m_steps[m_current];
    const Zi2GameTile* tile = board.theMap.GetGameTileNull(step.tile);
    if (!tile || step.isDone(*tile)) {
        ++m_current;
        return;
    }
    m_hand->Object().SetActive(!m_menuIsOpen && tile->Object().IsActiveInScene());
    m_hand->anchoredPosition = board.view.CanvasPoint(tile->Object().Position());
    for (const Bubble& bubble : m_bubbles) {
        SetText(bubble.text, step.text);
        bubble.button->tileX = step.tile.x;
        bubble.button->tileY = step.tile.y;
    }
}

void TutorialHint::Finish() const {
    for (const Bubble& bubble : m_bubbles) bubble.button->Object().SetActive(false);
    Object().SetActive(false);
}
