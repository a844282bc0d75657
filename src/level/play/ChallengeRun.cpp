/*
 * Carries a challenge run from level to level and ends or suspends it. The store holds the run's
 * level number, stars and high score; RunOf picks the matching set of store functions from the
 * board's flags, so that most of the code serves both kinds of run. Changes that belong together
 * go through SaveTogether, and the scene or dialog changes only once that has succeeded.
 */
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
    // Leaves out the level being played, whose stars UpdateHighScore adds from the goals.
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

constexpr const char* kFailureTitle = "Uh Oh!";

// Null on a level outside both kinds of run, where the functions that ask for it do nothing or
// return -1.
const RunKind* RunOf(const Board& board) {
    if (board.m_isChallengeModeLevel) return &kStarChallenge;
    return board.m_isMasteryChallengeModeLevel ? &kMasteryChallenge : nullptr;
}

}  // namespace

void ChallengeRun::StartNextChallengeModeLevel(int numStarsEarnedSoFar) const {
    const int world = m_game.board.WorldId();
    const int next = Store::instance().GetChallengeModeCurrentLevelNumber(world) + 1;
    Store::instance().SetChallengeModeInProgress(world, next, numStarsEarnedSoFar);
    // The run's number is first turned into a level ID, so the run need not follow the world's
    // order. The mastery run uses its number directly: after number 4 comes 5, passed to LevelSlot
    // as 6.
    StartLevel(LevelSlot(world, StaticDataManager::GetChallengeModeLevelId(world, next) + 1),
               {.isChallengeModeLevel = true});
}

void ChallengeRun::StartNextMasteryChallengeModeLevel(int numStarsEarnedSoFar) const {
    // Asked before anything is written, since past the last level there is no next number to
    // store; the run ends here instead.
    if (IsLastLevelOfMasteryRun()) {
        if (!SaveEnd()) {
            return m_game.hooks.ShowErrorDialog("The end of the challenge could not be saved, so nothing changed.",
                                                kFailureTitle);
        }
        SetShown(m_game.gcm.masteryChallengeMode.gameOverWinDialog, false);
        SetShown(m_game.gcm.masteryChallengeMode.gameOverLoseDialog, true);
        return;
    }
    const int world = m_game.board.WorldId();
    const int next = Store::instance().GetMasteryChallengeModeCurrentLevelNumber(world) + 1;
    Store::instance().SetMasteryChallengeModeInProgress(world, next, numStarsEarnedSoFar);
    StartLevel(LevelSlot(world, next + 1), {.isMasteryChallengeModeLevel = true});
}

void ChallengeRun::SaveAndQuitChallengeMode() const {
    // A snapshot of a level that is over would be resumed as it stands, with no cookies left.
    if (IsRunOver()) return EndChallengeMode();
    // The score counts the stars of the unfinished level, so it is saved along with the snapshot
    // that holds that level.
    const bool saved = Store::instance().SaveTogether([&] {
        m_game.snapshot.SaveGameInProgress();
        UpdateHighScore();
    });
    if (!saved)
        return m_game.hooks.ShowErrorDialog("The challenge could not be saved, so nothing changed.", kFailureTitle);
    Scenes::Load(kWorldSelectSceneName);
}

void ChallengeRun::EndChallengeMode() const {
    if (!SaveEnd()) {
        return m_game.hooks.ShowErrorDialog("The end of the challenge could not be saved, so nothing changed.",
                                            kFailureTitle);
    }
    // Set only after the end has been saved, so a failed save leaves the player in the level with
    // the run unchanged.
    m_game.board.gameOver = true;
    Scenes::Load(kWorldSelectSceneName);
}

bool ChallengeRun::SaveEnd() const {
    return Store::instance().SaveTogether([&] {
        m_game.snapshot.Clear();
        // The total is read from the run's stored stars, so it is taken before the run is marked
        // as no longer in progress.
        UpdateHighScore();
        MarkNotInProgress();
    });
}

int ChallengeRun::ChallengeLevel() const {
    const RunKind* run = RunOf(m_game.board);
    // Stored level numbers start at 0, so the first level of a run gives 1.
    return run ? (Store::instance().*run->levelNumber)(m_game.board.WorldId()) + 1 : -1;
}

void ChallengeRun::ShowInstructionsAtStartOfRun() const {
    const RunKind* run = RunOf(m_game.board);
    // Number 0 is the first level, so the instructions do not come up again on later ones.
    if (run && (Store::instance().*run->levelNumber)(m_game.board.WorldId()) == 0)
        Scenes::LoadOnTop(run->instructionsScene);
}

void ChallengeRun::UpdateHighScore() const {
    const RunKind* run = RunOf(m_game.board);
    if (!run) return;
    Store& store = Store::instance();
    const int world = m_game.board.WorldId();
    const int total = (store.*run->starsSoFar)(world) + GoalManager::GetNumStarsEarnedFromGoals();
    // The high score only rises. With 12 stars so far and 2 from this level, the total of 14
    // replaces 13 but leaves 14 or more alone.
    if ((store.*run->highScore)(world) < total) (store.*run->setHighScore)(world, total);
}

void ChallengeRun::MarkNotInProgress() const {
    if (const RunKind* run = RunOf(m_game.board)) (Store::instance().*run->setNotInProgress)(m_game.board.WorldId());
}

bool ChallengeRun::IsRunOver() const {
    // A won level leaves the run open for the next one, except the last of a mastery run; a lost
    // level ends either kind.
    return m_game.board.gameOver && (!m_game.levelEnd.youWon || IsLastLevelOfMasteryRun());
}

bool ChallengeRun::IsLastLevelOfMasteryRun() const {
    const Board& board = m_game.board;
    // If kLevelsPerWorld were 20, number 19 would be the last, as numbers start at 0.
    return board.m_isMasteryChallengeModeLevel &&
           Store::instance().GetMasteryChallengeModeCurrentLevelNumber(board.WorldId()) + 1 >= kLevelsPerWorld;
}
