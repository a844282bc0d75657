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

/// The least half width of the board's room in landscape, which leaves a column of goal panels room at 4:3.
inline constexpr float kBoardHalfWidthInLandscape = 370;
inline constexpr float kEditorBarWidth = 300;
/// Whether the editor's bar stands beside the board on a landscape canvas this wide, in units; otherwise the board
/// leaves it a band below.
bool EditorBarFitsBesideBoard(float canvasWidth);
