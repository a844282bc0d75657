#pragma once

// How towers and their shots choose what to attack.

#include "engine/Prelude.h"

class Zi2Rozed;

/// Of a rozed or a small obstacle. Ranges reach to a target's edge, not to its middle.
inline constexpr float kTargetRadius = 0.125f;

float TargetRadius(const SceneObject& target);
/// Whether there is no target, or one that is hidden or dying.
bool IsGone(const SceneObject* target);

/// A vector of the world as the board sees it, laid flat.
Vec2 OnBoard(Vec3 worldVector);
bool IsInRange(Vec3 from, const SceneObject& target, float range);
/// The turn about the board's normal from one direction to the other, anticlockwise, -180 to 180.
float DegreesBetween(Vec2 from, Vec2 to);
/// The turn from the x axis to a direction laid flat. Straight left is -180.
float GetVectorFacingInDegrees(Vec3 direction);

/// What the player has marked as the towers' target, if it is within range.
SceneObject* MarkedTargetInRange(Vec3 from, float range);
/// The rozed within range that entered the board first.
Zi2Rozed* EarliestRozedInRange(Vec3 from, float range, bool ignoreIfSlowed = false);
