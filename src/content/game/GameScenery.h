#pragma once

#include "content/game/GameScene.h"

/// The sky, lights, clouds and ocean, which take the look of the level's world when it starts.
void BuildGameScenery(const GameScene& scene);
