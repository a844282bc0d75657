#pragma once

#include "content/game/GameScene.h"
#include "content/kit/Kit.h"

void RegisterBuildButton();

/// The build menu, the sell/upgrade menu, and the button behind the heads-up display that closes them.
void BuildTileMenus(const GameScene& scene);

/// A button of a tile menu that only shows a picture, for the tutorials.
Piece<Image> MockMenuButton(SceneObject& parent, const IconRef& icon, Tone tone);
