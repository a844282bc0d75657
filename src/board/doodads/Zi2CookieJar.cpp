/*
 * Keeps the jar's text and cookies in step with its hit points, first on creation and then at each
 * health-changed action.
 */
#include "board/doodads/Zi2CookieJar.h"

#include "board/Board.h"
#include "board/tiles/TileBounce.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/Text.h"

void Zi2CookieJar::OnCreate() {
    SetHP(Board::Instance().counters.m_cookieJarHP, true);
    Subscribe(ActionManager::instance().CookieJarHealthChangedAction, &Zi2CookieJar::HandleCookieJarHealthChanged);
}

void Zi2CookieJar::SetHP(int newHP, bool isFromResume) {
    const Board& board = Board::Instance();
    if (m_healthDisplay) m_healthDisplay->SetText(std::to_string(newHP));
    // Cookie i shows while i is below the counter, so 3 hit points leave cookies 0, 1 and 2.
    for (int i = 0; i < std::ssize(m_cookies); ++i) m_cookies[i]->SetActive(i < board.counters.m_cookieJarHP);
    if (isFromResume || newHP == LevelCounters::kFullCookieJarHP) return;

    m_cookieExplosionPrefab->Instantiate(Object());
    TriggerExplosionBounceLarge(board.theMap, board.Dest_i, board.Dest_j);
    // A bounce that is still running is left to finish, so two tasks never move the same root at
    // once.
    if (!isBouncing()) m_bounce = StartTask(Bounce());
}

Task Zi2CookieJar::Bounce() {
    for (float elapsed = 0; elapsed < bounceDuration; elapsed += RealFrameTime()) {
        m_bounceRoot->SetLocalPosition({0, 0, -bounceCurve.Evaluate(elapsed / bounceDuration) * bounceAmplitude});
        co_await NextFrame();
    }
}
