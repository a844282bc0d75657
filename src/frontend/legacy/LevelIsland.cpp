/*
 * Runs one island of the map: a click either loads another map's scene or has the map's
 * MotherBrain_WorldMap show its start dialog, while PlayGame records the level in GlobalData
 * before starting it.
 */
#include "frontend/legacy/LevelIsland.h"

#include "core/GlobalData.h"
#include "frontend/legacy/MotherBrain_WorldMap.h"
#include "platform/Random.h"

namespace {

constexpr int kMostStars = 3;

}  // namespace

void LevelIsland::OnClick() {
    if (isWorld) {
        Scenes::Load(myWorldMapScene);
    } else {
        motherBrain->ShowStartGameDialog(*this);
    }
}

void LevelIsland::PlayGame() const {
    GlobalData::Instance()._resumeGIP = false;
    GlobalData::Instance()._currentLevelID = levelID;
    MotherBrain_WorldMap::StartHardGame();
}

void LevelIsland::OnStart() {
    if (SceneObject* map = FindObject(MotherBrain_WorldMap::kObjectName))
        motherBrain = map->Find<MotherBrain_WorldMap>();

    int starsLeft = isWorld ? 0 : platform::RandomInt(1, kMostStars + 1);
    // A starsLeft of 2 shows the first two stars and hides the rest; a world starts at 0 and shows
    // none.
    for (SceneObject* star : goldStars) star->SetActive(starsLeft-- > 0);
    if (!isWorld) levelDisplayIDText->SetText(std::to_string(displayLevelID));
}
