/*
 * Fills the counter texts once from the board's counters and then leaves them to the change
 * events, while the spark display follows the level's tower list in every frame.
 */
#include "ui/hud/GameMenu.h"

#include "board/Board.h"
#include "core/services/ActionManager.h"

void GameMenu::OnCreate() {
    const LevelCounters& counters = Board::Instance().counters;
    SetCoinText(counters.numCoins);
    SetSparksText(counters.numSparks);
    SetCookieText(counters.numCookies);

    ActionManager& hub = ActionManager::instance();
    Subscribe(hub.NumCoinsChangedAction, &GameMenu::SetCoinText);
    Subscribe(hub.NumSparksChangedAction, &GameMenu::SetSparksText);
    Subscribe(hub.NumCookiesChangedAction, &GameMenu::SetCookieText);
}

void GameMenu::OnUpdate() {
    m_sparkDisplay->SetActive(Board::Instance().def->enabledTowers.IsEnabled(TowerType::Battery));
}
