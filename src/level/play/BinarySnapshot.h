#pragma once

class Zi2GameManager;

/// Writes the board in the older, binary form of a snapshot. The game does not resume from it.
void SaveGameInProgress_Old(const Zi2GameManager& game);
