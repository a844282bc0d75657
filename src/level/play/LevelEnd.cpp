#include "level/play/LevelEnd.h"

#include "core/GlobalData.h"
#include "core/services/Time2.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "progress/PersistentDataManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"

namespace {

// The positions in a world whose first win unlocks something.
constexpr int kStarChallengePosition = 15;
constexpr int kMasteryChallengePosition = 19;
constexpr int kTimeWarpPosition = 20;

constexpr int kAllStars = 3;
constexpr int kMasteredStars = 4;

}  // namespace

void LevelEnd::HandleGameWon() {
    if (m_game.board.gameOver) return;
    End(true);
    // The result goes to disk first, so that a crash in between leaves a game to resume rather than nothing.
    if (!m_game.board.thisIsTheEditorLevel) StoreWin();
    m_game.snapshot.Clear();
}

void LevelEnd::HandleGameLost() {
    if (m_game.board.gameOver) return;
    End(false);
    m_game.challenge.UpdateHighScore();
    m_game.snapshot.Clear();
    PlayFabRoruzeLogin::ReportLoss(GlobalData::Instance()._currentLevelSlot, m_game.challenge.ChallengeLevel());
}

void LevelEnd::ShowDialogOfFinishedGame() {
    if (m_game.board.gameOver) End(youWon);
}

void LevelEnd::Update() {
    if (showGameOverDialogDelay <= 0) return;
    showGameOverDialogDelay -= Time2::deltaTime();
    if (showGameOverDialogDelay <= 0) ShowDialog();
}

void LevelEnd::End(bool won) {
    m_game.board.gameOver = true;
    youWon = won;
    showGameOverDialogDelay = won ? youWinGloryTime : youLoseShameTime;
    // A goal can be met while the game is paused, and the delay runs on game time.
    if (PlayControls::IsPaused()) m_game.controls.UnpauseGame();
}

void LevelEnd::StoreWin() const {
    PersistentDataManager& store = PersistentDataManager::instance();
    const int slot = GlobalData::Instance()._currentLevelSlot;
    AnnounceUnlocks(slot);
    store.UnlockLevelSlot(slot + 1, true);

    // A level may offer more stars than the progress file can hold.
    const int stars = std::min(GoalManager::GetNumStarsEarnedFromGoals(), kAllStars);
    const bool mastered = stars == kAllStars && m_game.board.Mode().IsAnyMastery();
    const int numStars = mastered ? kMasteredStars : stars;
    store.SetNumStarsEarned(slot, numStars, true, false);
    PlayFabRoruzeLogin::ReportWin(slot, numStars, m_game.challenge.ChallengeLevel(),
                                  m_game.board.m_isMasteryChallengeModeLevel);
}

void LevelEnd::AnnounceUnlocks(int levelSlot) const {
    const PersistentDataManager& store = PersistentDataManager::instance();
    const int world = WorldOfSlot(levelSlot);
    const auto announce = [&](int position, bool isFirstWin, std::string_view lead) {
        if (levelSlot != LevelSlot(world, position) || !isFirstWin) return;
        m_game.hooks.ShowErrorDialog(fmt::format("{}{}!", lead, world), "Congratulations!");
    };
    const bool nextIsLocked = !store.IsLevelSlotUnlocked(levelSlot + 1);
    announce(kStarChallengePosition, nextIsLocked, "Star Challenge Unlocked for\nWorld ");
    announce(kMasteryChallengePosition, nextIsLocked, "Mastery Challenge Unlocked for\nWorld ");
    announce(kTimeWarpPosition, store.GetNumStarsEarned(levelSlot) == 0, "Time Warp Unlocked for\nWorld ");
}

void LevelEnd::ShowDialog() const {
    const ModeDialogs& dialogs = m_game.gcm.CurrentDialogs();
    SetShown(dialogs.gameOverLoseDialog, !youWon);
    if (youWon) {
        dialogs.ShowWinDialog(GoalManager::GetNumStarsEarnedFromGoals());
    } else {
        SetShown(dialogs.gameOverWinDialog, false);
        m_game.challenge.MarkNotInProgress();
    }
}
