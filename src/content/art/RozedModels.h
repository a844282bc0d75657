#pragma once

#include <vector>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Animator;
}

struct RozedParts {
    /// Hidden, in the order of `HatType` from `Hat_Party` on.
    std::vector<SceneObject*> hats;
    /// Its parameter "GameSpeed" scales the pace of the waddle.
    engine::Animator* animator = nullptr;
    /// From the feet to just above the ears, for the health bar.
    float height = 0;
};

/// Adds a waddling rozed that stands on `turnBase`, which has y up and walks along its +x.
RozedParts BuildRozedModel(SceneObject& turnBase, Zi2Tileset tileset, RozedType type);

/// Adds the rozed's shadow under an object that stays on the ground, with the sky towards -z.
void BuildRozedShadow(SceneObject& root, RozedType type);
