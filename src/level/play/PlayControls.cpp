/*
 * Pauses, speeds up, leaves and restarts the running level. SetPaused and SetSpeed share
 * board.runningTimeScale: the speed is kept there while the game stands still and comes back when
 * it runs again. The menu functions build on them, and quitting or restarting passes its choices
 * to the next scene through GlobalData.
 */
#include "level/play/PlayControls.h"

#include "board/BoardMessages.h"
#include "core/GlobalData.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "level/Zi2GameManager.h"

namespace {

constexpr int kUnpausableSlot = LevelSlot(1, 1);

}  // namespace

bool PlayControls::IsPaused() {
    // The time scale is the sole record of a pause, so whatever sets it to 0 pauses the game for
    // the callers of this too.
    return Time2::timeScale() <= 0;
}

void PlayControls::PauseGame() const {
    const Board& board = m_game.board;
    const bool isFirstLevel =
        GlobalData::Instance()._currentLevelSlot == kUnpausableSlot && !board.thisIsTheEditorLevel;
    if (!isFirstLevel && !board.gameOver) SetPaused(true);
}

void PlayControls::UnpauseGame() const {
    SetPaused(false);
}

void PlayControls::SetGameSpeed1x() const {
    SetSpeed(false);
}

void PlayControls::SetGameSpeed2x() const {
    SetSpeed(true);
}

void PlayControls::OpenPauseMenu() {
    const GameCommonManager& gcm = m_game.gcm;
    SceneObject* menu = gcm.CurrentDialogs().pauseMenuDialog;
    // Leaving the app with the menu open must not forget that the game was running before.
    if (IsShown(menu) || IsShown(gcm.restartConfirmationDialog)) return;
    // This must be read before PauseGame; afterwards it would be true for a game that had been
    // running, and ClosePauseMenu would leave that game paused.
    wasPausedWhenMenuDialogOpened = IsPaused();
    PauseGame();
    SetShown(menu, true);
}

void PlayControls::ClosePauseMenu() const {
    if (!wasPausedWhenMenuDialogOpened) UnpauseGame();
    SetShown(m_game.gcm.CurrentDialogs().pauseMenuDialog, false);
}

// wasPausedWhenMenuDialogOpened is left alone here and in BackToPauseMenu, so closing the menu
// after a detour still restores the state from before it opened.
void PlayControls::OpenRestartConfirmationDialog() const {
    SetShown(m_game.gcm.CurrentDialogs().pauseMenuDialog, false);
    SetShown(m_game.gcm.restartConfirmationDialog, true);
}

void PlayControls::BackToPauseMenu() const {
    SetShown(m_game.gcm.CurrentDialogs().pauseMenuDialog, true);
    SetShown(m_game.gcm.restartConfirmationDialog, false);
}

void PlayControls::DismissLevelIntroDialog() const {
    SetShown(m_game.gcm.m_levelIntroDialog, false);
    SetShown(m_game.gcm.m_masteryModeLevelIntroDialog, false);
    m_game.hooks.ShowTutorials();
}

void PlayControls::QuitGame() const {
    Board& board = m_game.board;
    GlobalData& handOff = GlobalData::Instance();
    // With gameOver set, SaveUnlessOver writes nothing more, so an app that goes to the background
    // during the scene change cannot store the abandoned game again.
    board.gameOver = true;
    // Clear finds the stored game by the board's Mode(), so it comes before the mastery flag is
    // reset.
    m_game.snapshot.Clear();
    board.m_isMasteryModeLevel = false;
    handOff._isMasteryModeLevel = false;

    if (board.thisIsTheEditorLevel) {
        Scenes::Load(kWorldSelectSceneName);
    } else {
        handOff._currentLevelSelectWorldId = board.WorldId();
        Scenes::Load(kLevelSelectSceneName);
    }
}

void PlayControls::QuitFromNews() {
    GlobalData::Instance()._currentLevelSelectWorldId = 1;
    Scenes::Load(kLevelSelectSceneName);
}

void PlayControls::RestartLevel() const {
    const Board& board = m_game.board;
    GlobalData& handOff = GlobalData::Instance();
    handOff._isChallengeModeLevel = board.m_isChallengeModeLevel;
    handOff._isMasteryChallengeModeLevel = board.m_isMasteryChallengeModeLevel;
    handOff._isMasteryModeLevel = board.m_isMasteryModeLevel;
    // Otherwise TakeFromHandOff would pick up a snapshot and the level would resume instead of
    // starting anew.
    handOff._resumeGIP = false;
    // A restart is confirmed from the pause menu, where the time scale is usually 0; the new level
    // has to start with time running.
    Time2::SetTimeScale(1);
    Scenes::Load(kGameSceneName);
}

void PlayControls::HandleGoingToBackground() {
    // Before its first frame the level has no board to save.
    if (m_game.board.thisIsTheEditorLevel || m_game.board.theMap.width() == 0) return;
    // Saving comes first and does not depend on the menu, which stays closed while another dialog
    // is shown.
    m_game.snapshot.SaveUnlessOver();
    if (!m_game.gcm.IsAnyDialogShown()) OpenPauseMenu();
}

void PlayControls::SetPaused(bool paused) const {
    const GameCommonManager& gcm = m_game.gcm;
    gcm.pausedTexts.SetShown(paused);
    gcm.playButtons.SetShown(paused);
    gcm.pauseButtons.SetShown(!paused);
    // At double speed a pause sets 0 and unpausing sets 2 again, not 1.
    Time2::SetTimeScale(paused ? 0 : m_game.board.runningTimeScale);
    PauseAllLoopingSounds(paused);
    m_game.taps.editorMode = EditorMode::ePlayGame;
}

void PlayControls::SetSpeed(bool doubled) const {
    Board& board = m_game.board;
    board.runningTimeScale = doubled ? 2 : 1;
    m_game.gcm.x1Buttons.SetShown(!doubled);
    m_game.gcm.x2Buttons.SetShown(doubled);
    // While paused the new speed is just remembered; setting the scale here would start the game.
    // SetPaused(false) applies it later.
    if (!IsPaused()) Time2::SetTimeScale(board.runningTimeScale);
    board.roruzeGroup->Broadcast(doubled ? kSetAnimSpeed2x : kSetAnimSpeed1x);
}

void PlayControls::PauseAllLoopingSounds(bool pause) {
    // With sound effects switched off, loops stay muted even when the game goes on.
    const bool mute = pause || !SoundManager::IsSFXEnabled();
    for (AudioSource* source : FindComponents<AudioSource>(Search::All)) {
        if (source->loop()) source->SetMute(mute);
    }
}
