#pragma once

#include <string>

#include "engine/Prelude.h"

/// An island that opens its world's map scene.
class WorldIsland final : public Component {
public:
    void OnClick() const { Scenes::Load(myWorldMapScene); }

    std::string myWorldMapScene;
};
