#pragma once

// The puffs and sounds that roruze, towers and giants leave on the board.

#include <vector>

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

/// An effect that stays at `position` whatever becomes of its maker.
SceneObject& PlaceEffect(const Template& prefab, Vec3 position);
/// The same, from the level's pools.
void PlacePooledEffect(const Template& prefab, Vec3 position);
/// Turns an effect about one of its own axes by a random whole number of degrees.
void TurnAtRandom(SceneObject& effect, Vec3 axis);
/// A puff that is turned at random about the board's normal and floats `height` above `position`.
SceneObject& PlacePoof(const Template& prefab, Vec3 position, Vec3 scale, float height);

/// Plays one of the clips, if there are any.
void PlayAnyWorldSound(const std::vector<SoundClip>& clips, float volume = 1);
