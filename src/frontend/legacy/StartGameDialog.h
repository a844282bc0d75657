#pragma once

#include "frontend/legacy/LevelIsland.h"

/// Names the level of an island of the older world map, and starts it.
class StartGameDialog final : public Component {
public:
    void Cancel() const { Object().SetActive(false); }
    void PlayGame() const { levelIsland->PlayGame(); }

    Handle<LevelIsland> levelIsland;
    Handle<Text> levelNameText;
    Handle<Text> levelGoalText;
};
