#pragma once

// What the menus have in common.

#include "content/kit/Kit.h"
#include "core/data/Vocabulary.h"

class IslandStripScreen;

Zi2Tileset TilesetOfWorld(int worldId);
std::string_view WorldName(int worldId);

/// A sky that turns slowly, for a screen that does not scroll.
void BuildMenuBackground(SceneObject& root, Zi2Tileset tileset);

struct StripScreenParts {
    SceneObject& canvas;
    SceneObject& strip;
};
/// Gives the screen its sky, its empty strip, the clouds that the strip slides behind, and two empty button layers.
/// In portrait the clouds at the top hide `headerHeight` canvas units.
StripScreenParts BuildStripScreen(IslandStripScreen& screen, Zi2Tileset tileset, float headerHeight);

/// Switches the sound effects.
Piece<Button> SoundButton(SceneObject& parent);

/// A rectangle that bobs up and down by `reach` canvas units.
Piece<RectTransform> Hovering(SceneObject& parent, float reach);

/// A stage on which a unit of the models is `scale` canvas units, and their origin lies at `offset` from the middle of
/// `parent`. The models must stay within `reach` units of it.
SceneObject& AddIslandStage(SceneObject& parent, float scale, Vec2 offset, float reach);
