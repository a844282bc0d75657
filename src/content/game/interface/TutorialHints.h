#pragma once

#include "content/game/interface/Hud.h"

/// The hand and the words that lead the player through the first six levels.
void BuildTutorialHints(const GameScene& scene, const HudSlots& hud);
