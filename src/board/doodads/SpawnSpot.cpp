/*
 * Enters the spot in the board's list with its tile and its first wave drawn, and takes it out
 * again. Without a board, creation sets nothing up.
 */
#include "board/doodads/SpawnSpot.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/balance/WaveDefs.h"

void SpawnSpot::OnCreate() {
    Board* board = Board::Find();
    if (!board) return;
    if (const auto* tile = Object().FindInParents<Zi2GameTile>()) {
        x = tile->GetMyTileCoords().x;
        y = tile->GetMyTileCoords().y;
    }
    DrawWave(board->currentWave);
    board->spawnSpots.emplace_back(this);
    if (myDebugDisplay) myDebugDisplay->SetActive(board->thisIsTheEditorLevel);
}

void SpawnSpot::DrawWave(int wave) {
    const WaveDefInfo drawn = GetWaveDefInfo(waveTypes, wave);
    numRoruzeLeftToSpawnThisWave = drawn.numRoruzeLeftToSpawnThisWave;
    currentWaveDefID = drawn.currentWaveDefID;
}

// Erasing an absent entry does nothing, so it may run again from OnDestroy.
void SpawnSpot::LeaveBoard() {
    if (Board* board = Board::Find()) std::erase(board->spawnSpots, this);
}
