#pragma once

#include "level/GameCommonManager.h"

void RegisterLootDisplay();

/// The win and lose dialogs of the four modes.
void BuildEndDialogs(SceneObject& parent, GameCommonManager& gcm);
