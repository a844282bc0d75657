#pragma once

#include "content/kit/Piece.h"

/// The game's name in bouncing letters, with its number on a cookie. 560 by 170 canvas units.
Piece<RectTransform> GameTitle(SceneObject& parent);
