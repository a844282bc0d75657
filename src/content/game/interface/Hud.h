#pragma once

#include "content/game/GameScene.h"
#include "level/Shown.h"

/// The places of the heads-up display that the tutorials use.
struct HudSlots {
    /// Lines up short messages, clear of the board.
    InBothLayouts notices;
    InBothLayouts timeControls;
};

/// The counters, buttons and goal panels of both layouts. None of them lies over a tile of a 9 x 9 board.
HudSlots BuildHud(const GameScene& scene);

inline constexpr float kEditorBarWidth = 300;
/// Whether the editor's bar stands beside the board on a landscape canvas this wide, in units; otherwise the board
/// leaves it a band below.
bool EditorBarFitsBesideBoard(float canvasWidth);
