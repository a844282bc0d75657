#pragma once

#include "content/kit/Kit.h"

/// The hidden root of a dialog that lives in the game scene.
SceneObject& AddHiddenDialog(SceneObject& parent, std::string_view name);

/// A row for buttons that hangs below a wooden panel. The panel leaves room for it on the screen.
Piece<LinearLayout> ButtonsBelow(SceneObject& panel);

/// The pointing hand, with its fingertip on its pivot.
Piece<Image> PointingHand(SceneObject& parent, float size = 120);
