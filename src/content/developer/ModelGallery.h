#pragma once

/// Registers the scene "ModelGallery": every toy and effect side by side, seen as the game's camera sees them.
void RegisterModelGallery();
