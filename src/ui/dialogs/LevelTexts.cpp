/*
 * Derives the texts and numbers that several dialogs show about the running level from the board,
 * the global slot and the player's store. Nothing is cached, so each call reflects the state at
 * that moment, and a board must exist for all but the position and mastery texts.
 */
#include "ui/dialogs/LevelTexts.h"

#include "board/Board.h"
#include "core/GlobalData.h"
#include "level/goals/GoalManager.h"
#include "progress/PersistentDataManager.h"

std::string LevelLabel() {
    const Board& board = Board::Instance();
    return board.thisIsTheEditorLevel ? "Editor Level" : fmt::format("World {}-{}", board.WorldId(), LevelPosition());
}

int LevelPosition() {
    return PositionOfSlot(GlobalData::Instance()._currentLevelSlot);
}

std::string MasteryInstruction() {
    return fmt::format("Earn 3 Stars Using\nUpgrade Level {}", LevelPosition());
}

bool LevelHasTwist() {
    // The list may hold entries of type None, so a list that is not empty does not yet mean a
    // twist.
    const std::vector<TwistInfo>& twists = Board::Instance().def->m_twistList;
    return std::any_of(twists.begin(), twists.end(),
                       [](const TwistInfo& info) { return info.m_twist != TwistType::None; });
}

bool IsAnyChallenge() {
    return Board::Instance().m_isChallengeModeLevel || Board::Instance().m_isMasteryChallengeModeLevel;
}

RunProgress RunProgress::OfStarChallenge() {
    const PersistentDataManager& store = PersistentDataManager::instance();
    const int world = Board::Instance().WorldId();
    // The store counts levels from 0, so a stored 4 is shown as level 5.
    return {store.GetChallengeModeCurrentLevelNumber(world) + 1, store.GetChallengeModeStarsEarnedSoFarThisRun(world)};
}

RunProgress RunProgress::OfMasteryChallenge() {
    const PersistentDataManager& store = PersistentDataManager::instance();
    const int world = Board::Instance().WorldId();
    return {store.GetMasteryChallengeModeCurrentLevelNumber(world) + 1,
            store.GetMasteryChallengeModeStarsEarnedSoFarThisRun(world)};
}

std::string TotalStarsText() {
    const bool isMastery = Board::Instance().m_isMasteryChallengeModeLevel;
    const RunProgress run = isMastery ? RunProgress::OfMasteryChallenge() : RunProgress::OfStarChallenge();
    // Adds the running level's stars to those of the run so far: 30 and 2 give "Total Stars: 32",
    // with "/60" appended in a mastery challenge.
    return fmt::format("Total Stars: {}{}", run.starsSoFar + GoalManager::GetNumStarsEarnedFromGoals(),
                       isMastery ? "/60" : "");
}
