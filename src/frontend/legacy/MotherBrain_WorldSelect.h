#pragma once

#include "core/GlobalData.h"
#include "core/data/Worlds.h"
#include "engine/Prelude.h"

inline constexpr Message<> kUpdateLockedStatus{"UpdateLockedStatus"};

/// The buttons of the older world select.
class MotherBrain_WorldSelect final : public Component {
public:
    /// The slot and the mode stay those of the last level.
    static void OnTestPlayLevel(int levelID) {
        GlobalData::Instance()._currentLevelID = levelID;
        GlobalData::Instance()._currentGameDifficulty = Difficulty::hard;
        Scenes::Load(kGameSceneName);
    }
    static void GoToMainMenu() { Scenes::Load(kWorldSelectSceneName); }
    void UpdateDataDisplay() const { worldRoot->Broadcast(kUpdateLockedStatus); }

    Handle<SceneObject> worldRoot;  // the islands' parent
};
