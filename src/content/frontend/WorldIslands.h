#pragma once

#include "engine/Prelude.h"

/// Adds a world's island to the strip of world select, with its side islands, doors and buttons.
void AddWorldIsland(SceneObject& strip, int worldId);
