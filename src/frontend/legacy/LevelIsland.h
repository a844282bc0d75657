#pragma once

#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

class MotherBrain_WorldMap;

/// An island of the older world map: a level, or the way to another map. Its stars are drawn by lot.
class LevelIsland final : public Component {
public:
    void OnClick();
    void PlayGame() const;

    int displayLevelID = 0;
    int levelID = 0;
    Handle<Text> levelDisplayIDText;
    std::vector<Handle<SceneObject>> goldStars;

    bool isWorld = false;
    std::string myWorldMapScene;

private:
    void OnStart() override;

    Handle<MotherBrain_WorldMap> motherBrain;
};
