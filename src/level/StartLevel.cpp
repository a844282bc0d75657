/*
 * Writes the chosen level and its mode into GlobalData, where Zi2GameManager::OnCreate picks them
 * up once the game scene is loaded.
 */
#include "level/StartLevel.h"

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/scene/Scenes.h"

void HandOverLevel(int levelSlot, LevelMode mode) {
    GlobalData& handOff = GlobalData::Instance();
    handOff._currentLevelSlot = levelSlot;
    handOff._currentLevelID = StaticDataManager::GetLevelIdForSlot(levelSlot);
    handOff._currentGameDifficulty = Difficulty::hard;
    handOff._resumeGIP = false;
    // All three flags are written on each start, so none is carried over from the level before.
    handOff._isChallengeModeLevel = mode.isChallengeModeLevel;
    handOff._isMasteryChallengeModeLevel = mode.isMasteryChallengeModeLevel;
    handOff._isMasteryModeLevel = mode.isMasteryModeLevel;
}

void StartLevel(int levelSlot, LevelMode mode) {
    HandOverLevel(levelSlot, mode);
    engine::Scenes::Load(kGameSceneName);
}
