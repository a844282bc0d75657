/*
 * Picks the dialogs of the running mode, tells whether one of them is open, and switches the scene
 * between its normal and AR views. The mode and the tileset are read from the Board, which must be
 * open with its definition set before any of this is asked.
 */
#include "level/GameCommonManager.h"

#include <algorithm>

#include "board/Board.h"
#include "core/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "level/view/ARSession.h"

namespace {

constexpr float kGravity = 9.8f;  // units per second squared

}  // namespace

// The challenge flags are tested first. A challenge started from world select can carry the
// mastery-mode flag as well, and it must still get the dialogs of its challenge.
const ModeDialogs& GameCommonManager::CurrentDialogs() const {
    const Board& board = Board::Instance();
    if (board.m_isChallengeModeLevel) return challengeMode;
    if (board.m_isMasteryChallengeModeLevel) return masteryChallengeMode;
    return board.m_isMasteryModeLevel ? masteryMode : normal;
}

bool GameCommonManager::IsAnyDialogShown() const {
    const ModeDialogs& dialogs = CurrentDialogs();
    const auto candidates = {dialogs.gameOverWinDialog,     dialogs.gameOverLoseDialog, m_levelIntroDialog,
                             m_masteryModeLevelIntroDialog, m_tutorial_howToBuild,      m_tutorial_howToUpgrade,
                             m_tutorial_howToTarget,        m_tutorial_heartBomb,       m_arAdjustmentUI};
    return std::any_of(candidates.begin(), candidates.end(), IsShown);
}

void GameCommonManager::ActivateNormalCamera() const {
    SwitchCameras(false);
}

void GameCommonManager::ActivateARCamera() const {
    SwitchCameras(true);
}

void GameCommonManager::DisableOldInputForOneClick() {
    if (auto* input = FindComponent<InputManager>()) input->disableInputForOneClick = true;
}

void GameCommonManager::OnUpdate() {
    // Set anew each frame, so that gravity follows the anchor when it turns. Without an anchor
    // gravity is left alone.
    if (m_arWorldAnchor) Physics::SetGravity(m_arWorldAnchor->Forward() * kGravity);
}

// Sets both views on each call, so it can be repeated in either direction. One of the two oceans
// is on in eWorld4, and neither elsewhere.
void GameCommonManager::SwitchCameras(bool toAR) const {
    const Board& board = Board::Instance();
    const bool hasOcean = board.def->tileset == Zi2Tileset::eWorld4;
    board.view.m_gameCamera->Object().SetActive(!toAR);
    SetShown(m_normalLights, !toAR);
    SetShown(m_cloudBG, !toAR);
    SetShown(m_ocean_world4, hasOcean && !toAR);
    SetShown(m_arCameras, toAR);
    SetShown(m_arLights, toAR);
    SetShown(m_ocean_world4_ar, hasOcean && toAR);
    if (m_arSession) m_arSession->SetEnabled(toAR);
}
