/*
 * Draws one line through the islands at start, and fills the start dialog for the island it is
 * handed. The dialog keeps that island and starts its level through it.
 */
#include "frontend/legacy/MotherBrain_WorldMap.h"

#include "core/GlobalData.h"
#include "engine/render/LineRenderer.h"
#include "frontend/legacy/StartGameDialog.h"
#include "frontend/startup/zi2LoadingScreen.h"

namespace {

constexpr float kLineWidth = 0.2f;
constexpr Vec3 kLineLift{0, 0, -0.1f};

// A null definition fails each test and so gets the last text, which lets the caller pass on a
// failed lookup.
std::string_view GoalOf(const Zi2LevelDef* def) {
    if (def && def->levelType == Zi2LevelType::eDoorbuster) return "Destroy the Door!";
    if (def && def->levelType == Zi2LevelType::eEndless) return "Score 1,000,000 Points";
    if (def && def->levelType == Zi2LevelType::eNormal) return "Survive 100 Waves";
    return "Unknown Level Type";
}

}  // namespace

void MotherBrain_WorldMap::ShowStartGameDialog(LevelIsland& levelIsland) const {
    startGameDialog->levelIsland = levelIsland;
    startGameDialog->Object().SetActive(true);
    startGameDialog->levelNameText->SetText(fmt::format("Level {}", levelIsland.displayLevelID));
    startGameDialog->levelGoalText->SetText(GoalOf(GlobalData::LevelDef(levelIsland.levelID).get()));
}

void MotherBrain_WorldMap::StartHardGame() {
    // Set before the load, so that the next scene finds it.
    GlobalData::Instance()._currentGameDifficulty = Difficulty::hard;
    Scenes::Load(zi2LoadingScreen::kSceneName);
}

void MotherBrain_WorldMap::OnStart() {
    // With no islands the line hangs from the scene and stays without points.
    SceneObject& lineObject = (islandArray.empty() ? Scenes::Current() : *islandArray.front()).AddChild("LineObject");
    auto& line = lineObject.Add<LineRenderer>();
    line.useWorldSpace = false;
    line.style = {.startWidth = kLineWidth, .endWidth = kLineWidth};
    for (const SceneObject* island : islandArray) {
        // Points are local to the line object: an island at x 5 with the line at x 2 gives 3.
        line.points.push_back(island->Position() - lineObject.Position() + kLineLift);
    }
}
