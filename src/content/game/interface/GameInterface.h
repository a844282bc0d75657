#pragma once

#include "content/game/GameScene.h"

/// The templates and added scenes that the interface of a level uses.
void RegisterGameInterface();

/// Everything that the player sees and taps around and over the board.
void BuildGameInterface(const GameScene& scene);
