#pragma once

#include <vector>

#include "engine/Prelude.h"

class LevelIsland;
class StartGameDialog;

/// The older map of a world: islands joined by a line, each of which opens a dialog to start its level.
class MotherBrain_WorldMap final : public Component {
public:
    static constexpr std::string_view kObjectName = "MotherBrain_WorldMap";

    void ShowStartGameDialog(LevelIsland& levelIsland) const;
    static void StartHardGame();

    std::vector<Handle<SceneObject>> islandArray;  // in the order of the path
    Handle<StartGameDialog> startGameDialog;

private:
    void OnStart() override;
};
