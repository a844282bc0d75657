#include "ui/hud/GameMenu.h"

#include "board/Board.h"
#include "core/services/ActionManager.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/Text.h"

void GameMenu::OnCreate() {
    ActionManager& hub = ActionManager::instance();
    const LevelCounters& counters = Board::Instance().counters;
    Follow(hub.NumCoinsChangedAction, m_coinAmountText, counters.numCoins);
    Follow(hub.NumSparksChangedAction, m_sparksAmountText, counters.numSparks);
    Follow(hub.NumCookiesChangedAction, m_cookieAmountText, counters.numCookies);
}

void GameMenu::OnUpdate() {
    m_sparkDisplay->SetActive(Board::Instance().def->enabledTowers.IsEnabled(TowerType::Battery));
}

void GameMenu::Follow(Event<int>& changed, Text* label, int value) {
    const auto show = [text = Handle<Text>(label)](int newVal) { SetText(text, FormatN0(newVal)); };
    show(value);
    Subscribe(changed, show);
}
