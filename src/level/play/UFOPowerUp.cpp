/*
 * Sells a timed UFO tower in challenge-mode levels. A tap passes the checks on level, running
 * power and balance before the player is asked, and the answer comes back through a callback. Only
 * a yes takes the currency and starts the power. Price and currency are looked up anew at each
 * step from the board's world and mode, so no purchase state is kept here.
 */
#include "level/play/UFOPowerUp.h"

#include "board/effects/BoardEffects.h"
#include "core/balance/CurrencyHelper.h"
#include "level/Zi2GameManager.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr float kDuration = 20;  // seconds
constexpr TileCoords kArrivalTile{4, 4};

}  // namespace

void UFOPowerUp::ShowButtons() const {
    const bool isOffered = m_game.board.m_isChallengeModeLevel;
    m_game.gcm.challengeModeUsePowerUpButtons.SetShown(isOffered);
    if (isOffered) m_game.hooks.ShowPowerUpCost(Currency(), Cost());
}

void UFOPowerUp::OnTapUFOPowerUp() const {
    if (m_game.board.power.powerTowerIsActive() || !m_game.board.m_isChallengeModeLevel) return;
    if (PersistentDataManager::instance().GetCurrencyOwned(Currency()) < Cost()) return;

    m_game.hooks.ShowUFOConfirmationDialog("UFO", "Are you sure you want to activate the UFO?",
                                           [game = Handle<Zi2GameManager>(m_game)](bool confirmed) {
                                               // The answer may come after the manager is gone, so
                                               // the callback holds a handle and then drops the
                                               // answer.
                                               if (game) game->ufoPowerUp.ConfirmUseUFOPowerUpResponse(confirmed);
                                           });
}

void UFOPowerUp::ConfirmUseUFOPowerUpResponse(bool confirmed) const {
    if (confirmed) ActuallyUseUFOPowerUp();
}

void UFOPowerUp::ActuallyUseUFOPowerUp() const {
    Board& board = m_game.board;
    PersistentDataManager::instance().AddToCurrencyOwned(Currency(), -Cost(), true);
    board.power.Start(TowerType::UFO, kDuration);

    // Tile positions are local to the tile group, which can be moved with the board, so the point
    // is turned into world space first.
    const Vec3 arrival =
        board.gameTilesGroup->TransformPoint(board.theMap.GetGameTileLocalPos(kArrivalTile.x, kArrivalTile.y));
    board.power.ShowGiantPoof(m_game.Object().Position());
    board.power.mySpider = PlaceEffect(*board.assets.UFOPrefab, arrival);
}

CurrencyType UFOPowerUp::Currency() const {
    return CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(m_game.board.WorldId());
}

int UFOPowerUp::Cost() const {
    return PersistentDataManager::instance().GetChallengeModePowerUpCost(m_game.board.WorldId(), m_game.board.Mode());
}
