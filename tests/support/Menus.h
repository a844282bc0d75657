#pragma once

// For tests of the screens around the levels.

#include <string>
#include <string_view>

#include "support/TestApp.h"

/// Gives the player that many of a world's levels, and unlocks the next, without the bonus for the tutorials.
void WinLevels(int worldId, int count, int stars = 3);

/// Puts a small level in every slot: a corridor whose Blasters win three stars in one wave. Tile 1, 0 is free.
void UseQuickLevels();

/// The scene that was loaded last.
std::string TopScene();

/// The shown object that a path of names leads to. Each may lie at any depth within the one before. Null for none.
engine::SceneObject* FindShown(std::string_view path);
/// The first text within that object.
std::string TextOf(std::string_view path);

/// Drags the strip or list in the middle of the screen until the button is in reach, and taps it.
void ScrollToAndTap(Driver& driver, std::string_view name);
