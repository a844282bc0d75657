#pragma once

#include "engine/Prelude.h"

/// Lays out a board's worth of terrain cubes, one unit apart.
class GameSceneTest final : public Component {
public:
    static constexpr int kSide = 9;

    const Template* terrainCube = nullptr;
    Handle<SceneObject> levelAnchor;

private:
    void OnStart() override {
        for (int i = 0; i < kSide; ++i) {
            for (int j = 0; j < kSide; ++j) terrainCube->Instantiate(*levelAnchor).SetLocalPosition(Vec3(i, j, 0));
        }
    }
};
