#pragma once

#include "engine/Prelude.h"

class Zi2GameManager;

void RegisterTwistDisplays();

/// The pause menus of the four modes, and the question before a restart.
void BuildPauseDialogs(SceneObject& parent, Zi2GameManager& game);

SceneObject& AddTwistIntro(SceneObject& parent);
