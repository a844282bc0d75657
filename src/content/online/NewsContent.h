#pragma once

#include "engine/Prelude.h"

void RegisterNewsTemplate();

/// Adds the panel beyond the canvas's left edge, and its button to each of the rows. Without a news server it adds
/// nothing.
void AddNewsPanel(SceneObject& canvas, std::initializer_list<SceneObject*> buttonRows);
