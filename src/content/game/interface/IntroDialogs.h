#pragma once

#include "level/GameCommonManager.h"

/// The row of a tower's upgrade level, and the two scenes that explain the challenges.
void RegisterIntroTemplates();

/// The intro dialogs of normal play and of mastery mode, and the twist intro that follows them.
void BuildIntroDialogs(SceneObject& parent, GameCommonManager& gcm);
