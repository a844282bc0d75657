#pragma once

#include "engine/Prelude.h"

// What augmented reality shows around the board.

/// A pool of sea around the board, in the board's space.
void BuildTableOcean(SceneObject& root);
/// The simulated room's furniture, in room space.
void BuildRoom(SceneObject& root);
/// Marks a detected plane of that size, lying in the x-z plane of `root`.
void BuildPlaneMarker(SceneObject& root, Vec2 size);
