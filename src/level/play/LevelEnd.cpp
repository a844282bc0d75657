#include "level/play/LevelEnd.h"

#include <algorithm>
#include <array>

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Numbers.h"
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

// The tutorials pay nothing, except that the later ones do once their world has been restarted.
constexpr int kFirstPayingSlot = LevelSlot(1, 7);
constexpr int kFirstPayingSlotAfterRestart = LevelSlot(1, 4);

constexpr int kLastEarlyLevel = 10;
constexpr int kEarlyLevelBonus = 15;
constexpr std::array kLootFactorByStars{0, 2, 5, 10};

}  // namespace

bool LevelEnd::PaysLoot() {
    const bool wasRestarted = PersistentDataManager::instance().GetPrestigeCount(1) > 0;
    return !Board::Instance().thisIsTheEditorLevel &&
           GlobalData::Instance()._currentLevelSlot >= (wasRestarted ? kFirstPayingSlotAfterRestart : kFirstPayingSlot);
}

int LevelEnd::LootPerTray(int stars) {
    const Board& board = Board::Instance();
    const int level = PersistentDataManager::instance().GetRecommendedUpgradeLevel(board.WorldId(), board.Mode());
    const int base = StaticDataManager::GetWorldCurrencyToastAmount(level, false) +
                     (level <= kLastEarlyLevel ? kEarlyLevelBonus : 0);
    return SaturatedProduct(base, kLootFactorByStars[std::clamp(stars, 0, kAllStars)]);
}

void LevelEnd::HandleGameWon() {
    if (m_game.board.gameOver) return;
    End(true);
    if (!m_game.board.thisIsTheEditorLevel) StoreWin();
}

void LevelEnd::HandleGameLost() {
    if (m_game.board.gameOver) return;
    End(false);
    StoreLoss();
    PlayFabRoruzeLogin::ReportLoss(GlobalData::Instance()._currentLevelSlot, m_game.challenge.ChallengeLevel());
}

void LevelEnd::ShowDialogOfFinishedGame() {
    if (!m_game.board.gameOver) return;
    End(youWon);
    if (!youWon) StoreLoss();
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

void LevelEnd::StoreWin() {
    PersistentDataManager& store = PersistentDataManager::instance();
    const int slot = GlobalData::Instance()._currentLevelSlot;
    const std::vector<std::string> unlocks = Unlocks(slot);

    // A level may offer more stars than the progress file can hold.
    const int stars = std::min(GoalManager::GetNumStarsEarnedFromGoals(), kAllStars);
    const bool mastered = stars == kAllStars && m_game.board.Mode().IsAnyMastery();
    const int numStars = mastered ? kMasteredStars : stars;
    const std::optional<int> loot = PaysLoot() ? std::optional{LootPerTray(stars)} : std::nullopt;
    // The loot goes with the stars and in place of the game that won it: paid alone, a kill before the dialog would
    // lose it; kept with the game, a resumed game would win it again. Without its game a run starts anew, so the
    // stars of a challenge count for its high score at once.
    const bool saved = store.SaveTogether([&] {
        store.UnlockLevelSlot(slot + 1, true);
        store.SetNumStarsEarned(slot, numStars, true, false);
        if (loot) {
            store.AddToCurrencyOwned(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(m_game.board.WorldId()),
                                     SaturatedProduct(*loot, kLootTrays), true);
        }
        m_game.snapshot.Clear();
        m_game.challenge.UpdateHighScore();
    });
    if (!saved) return m_game.hooks.ShowErrorDialog("The win could not be saved.", "Uh Oh!");
    lootPerTray = loot;

    for (const std::string& unlock : unlocks) m_game.hooks.ShowErrorDialog(unlock, "Congratulations!");
    PlayFabRoruzeLogin::ReportWin(slot, numStars, m_game.challenge.ChallengeLevel(),
                                  m_game.board.m_isMasteryChallengeModeLevel);
}

std::vector<std::string> LevelEnd::Unlocks(int levelSlot) const {
    const PersistentDataManager& store = PersistentDataManager::instance();
    const int world = WorldOfSlot(levelSlot);
    std::vector<std::string> unlocks;
    const auto announce = [&](int position, bool isFirstWin, std::string_view lead) {
        if (levelSlot == LevelSlot(world, position) && isFirstWin) unlocks.push_back(fmt::format("{}{}!", lead, world));
    };
    const bool nextIsLocked = !store.IsLevelSlotUnlocked(levelSlot + 1);
    announce(kStarChallengePosition, nextIsLocked, "Star Challenge Unlocked for\nWorld ");
    announce(kMasteryChallengePosition, nextIsLocked, "Mastery Challenge Unlocked for\nWorld ");
    announce(kTimeWarpPosition, store.GetNumStarsEarned(levelSlot) == 0, "Time Warp Unlocked for\nWorld ");
    return unlocks;
}

void LevelEnd::StoreLoss() const {
    if (!m_game.challenge.SaveEnd()) m_game.hooks.ShowErrorDialog("The loss could not be saved.", "Uh Oh!");
}

void LevelEnd::ShowDialog() const {
    const ModeDialogs& dialogs = m_game.gcm.CurrentDialogs();
    SetShown(dialogs.gameOverLoseDialog, !youWon);
    if (youWon) {
        dialogs.ShowWinDialog(GoalManager::GetNumStarsEarnedFromGoals());
    } else {
        SetShown(dialogs.gameOverWinDialog, false);
    }
}
