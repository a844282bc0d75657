#pragma once

#include "content/game/GameScene.h"

/// The room with its camera and light, and the interface with which the player puts the board on the table.
void BuildARScene(const GameScene& scene);
