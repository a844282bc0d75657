#pragma once

#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"

/// A door with a wave list of its own. It is in the board's `spawnSpots` for as long as it stands.
class SpawnSpot final : public Component {
public:
    bool IsValidForThisWave() const { return Object().IsActiveInScene(); }
    /// Draws the count and the definition of that wave (from 1) from its list.
    void DrawWave(int wave);
    /// What a level stores of it.
    SpawnSpotDef ToDef() const { return {spawnSpotType, x, y, hp, waveTypes}; }
    /// Stops spawning for good.
    void LeaveBoard();

    DoodadType spawnSpotType = DoodadType::eSpawnSpot_Door;
    int x = 0;  // the tile on which its roruze appear
    int y = 0;
    int hp = SpawnSpotDef{}.hp;
    WaveList waveTypes{};
    int numRoruzeLeftToSpawnThisWave = 0;
    int currentWaveDefID = 0;

    Handle<SceneObject> myDebugDisplay;  // shown on the editor level

private:
    void OnCreate() override;
    void OnDestroy() override { LeaveBoard(); }
};
