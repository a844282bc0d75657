#pragma once

#include "level/GameCommonManager.h"

/// The dialogs that show how to build, to upgrade, to mark a target and to set off a heart bomb.
void BuildTutorialDialogs(SceneObject& parent, GameCommonManager& gcm);
