#include "level/play/ChallengeRun.h"

#include "core/balance/StaticDataManager.h"
#include "level/StartLevel.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "progress/PersistentDataManager.h"

namespace {

using Store = PersistentDataManager;

/// Where the store keeps one kind of run.
struct RunKind {
    std::string_view instructionsScene;
    int (Store::*levelNumber)(int) const;
    int (Store::*starsSoFar)(int) const;
    int (Store::*highScore)(int) const;
    void (Store::*setHighScore)(int, int);
    void (Store::*setNotInProgress)(int);
};

constexpr RunKind kStarChallenge{"StarChallengeInstructionsDialog",
                                 &Store::GetChallengeModeCurrentLevelNumber,
                                 &Store::GetChallengeModeStarsEarnedSoFarThisRun,
                                 &Store::GetChallengeModeHighScore,
                                 &Store::SetChallengeModeHighScore,
                                 &Store::SetChallengeModeNotInProgress};

constexpr RunKind kMasteryChallenge{"MasteryChallengeInstructionsDialog",
                                    &Store::GetMasteryChallengeModeCurrentLevelNumber,
                                    &Store::GetMasteryChallengeModeStarsEarnedSoFarThisRun,
                                    &Store::GetMasteryChallengeModeHighScore,
                                    &Store::SetMasteryChallengeModeHighScore,
                                    &Store::SetMasteryChallengeModeNotInProgress};

const RunKind* RunOf(const Board& board) {
    if (board.m_isChallengeModeLevel) return &kStarChallenge;
    return board.m_isMasteryChallengeModeLevel ? &kMasteryChallenge : nullptr;
}

}  // namespace

void ChallengeRun::StartNextChallengeModeLevel(int numStarsEarnedSoFar) const {
    const int world = m_game.board.WorldId();
    const int next = Store::instance().GetChallengeModeCurrentLevelNumber(world) + 1;
    Store::instance().SetChallengeModeInProgress(world, next, numStarsEarnedSoFar);
    StartLevel(LevelSlot(world, StaticDataManager::GetChallengeModeLevelId(world, next) + 1),
               {.isChallengeModeLevel = true});
}

void ChallengeRun::StartNextMasteryChallengeModeLevel(int numStarsEarnedSoFar) const {
    const int world = m_game.board.WorldId();
    const int next = Store::instance().GetMasteryChallengeModeCurrentLevelNumber(world) + 1;
    if (next >= kLevelsPerWorld) {
        SetShown(m_game.gcm.masteryChallengeMode.gameOverWinDialog, false);
        SetShown(m_game.gcm.masteryChallengeMode.gameOverLoseDialog, true);
        MarkNotInProgress();
        return;
    }
    Store::instance().SetMasteryChallengeModeInProgress(world, next, numStarsEarnedSoFar);
    StartLevel(LevelSlot(world, next + 1), {.isMasteryChallengeModeLevel = true});
}

void ChallengeRun::SaveAndQuitChallengeMode() const {
    m_game.snapshot.SaveGameInProgress();
    UpdateHighScore();
    Scenes::Load(kWorldSelectSceneName);
}

void ChallengeRun::EndChallengeMode() const {
    m_game.board.gameOver = true;
    m_game.snapshot.Clear();
    UpdateHighScore();
    MarkNotInProgress();
    Scenes::Load(kWorldSelectSceneName);
}

int ChallengeRun::ChallengeLevel() const {
    const RunKind* run = RunOf(m_game.board);
    return run ? (Store::instance().*run->levelNumber)(m_game.board.WorldId()) + 1 : -1;
}

void ChallengeRun::ShowInstructionsAtStartOfRun() const {
    const RunKind* run = RunOf(m_game.board);
    if (run && (Store::instance().*run->levelNumber)(m_game.board.WorldId()) == 0)
        Scenes::LoadOnTop(run->instructionsScene);
}

void ChallengeRun::UpdateHighScore() const {
    const RunKind* run = RunOf(m_game.board);
    if (!run) return;
    Store& store = Store::instance();
    const int world = m_game.board.WorldId();
    const int total = (store.*run->starsSoFar)(world) + GoalManager::GetNumStarsEarnedFromGoals();
    if ((store.*run->highScore)(world) < total) (store.*run->setHighScore)(world, total);
}

void ChallengeRun::MarkNotInProgress() const {
    if (const RunKind* run = RunOf(m_game.board)) (Store::instance().*run->setNotInProgress)(m_game.board.WorldId());
}
