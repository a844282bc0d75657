#pragma once

#include "engine/Prelude.h"

class Zi2GameManager;

/// The bare game scene, for the parts that are built into it.
struct GameScene {
    SceneObject& root;
    Zi2GameManager& game;
    /// Covers the screen, and is scaled for the orientation. Its first child holds what floats over the board.
    SceneObject& canvas;
    /// The canvas without the notches. Of its two layouts, the level shows the one that fits the screen.
    SceneObject& safeZone;
    SceneObject& landscape;
    SceneObject& portrait;
};

void RegisterGameScene();
/// For a scene that is the game with something added. Hand it a level first.
GameScene BuildGameScene(SceneObject& root);
