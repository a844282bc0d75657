#pragma once

#include <functional>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Light;
}

/// Gives the scene the sky and the light of the level's world.
class LevelLighting {
public:
    void Apply(Zi2Tileset tileset) const;

    // Set by the scene.
    std::function<void(Zi2Tileset)> ApplyWorldLook = [](Zi2Tileset) {};  // the sky, its clouds and the colours
    Handle<Light> m_roadDirectionalLight;
};
