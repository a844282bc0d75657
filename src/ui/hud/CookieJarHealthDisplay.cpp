/*
 * Shows the cookie jar's health, read from the board when the display is enabled and from an event
 * after each change. It hides itself on levels that disable the jar.
 */
#include "ui/hud/CookieJarHealthDisplay.h"

#include "board/Board.h"
#include "core/services/ActionManager.h"
#include "core/text/NumberFormat.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/RectTransform.h"

namespace {

constexpr Vec3 kShake{0.2f, 0.2f, 0};  // of the display's height
constexpr float kShakeDuration = 0.8f;

}  // namespace

void CookieJarHealthDisplay::OnCreate() {
    Subscribe(ActionManager::instance().CookieJarHealthChangedAction,
              &CookieJarHealthDisplay::HandleCookieJarHealthChanged);
    SetText(m_cookieJarHP, "?");
}

void CookieJarHealthDisplay::OnEnable() {
    if (const Board* board = Board::Find()) Show(*board);
}

void CookieJarHealthDisplay::OnUpdate() {
    const Board* board = Board::Find();
    // The board is tested first, so waitingForGameManager is cleared only once there is a board to
    // read. A disabled jar leads to Show regardless of the flag, and so to hiding.
    if (board && (std::exchange(waitingForGameManager, false) || board->def->m_disableCookieJar)) Show(*board);
}

void CookieJarHealthDisplay::Show(const Board& board) const {
    SetText(m_cookieJarHP, FormatN0(board.counters.m_cookieJarHP));
    if (board.def->m_disableCookieJar) Object().SetActive(false);
}

void CookieJarHealthDisplay::HandleCookieJarHealthChanged(int newHP) {
    SetText(m_cookieJarHP, std::to_string(newHP));
    // The shake grows with the display: at a height of 100 its amount is 20 in x and y.
    ShakePosition(Object(),
                  {.amount = kShake * Get<RectTransform>().sizeDelta->y, .duration = kShakeDuration, .name = "Hit"});
}
