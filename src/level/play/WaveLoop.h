#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

class Zi2GameManager;
class Zi2Rozed;

/// Sends the waves: a start delay, then one rozed from each door at every tick, and a gap when the last is gone.
/// Its timers are seconds of game time.
class WaveLoop {
public:
    explicit WaveLoop(Zi2GameManager& game) : m_game(game) {}

    /// One frame of a level that is not over.
    void RunRoruze2Game();
    void UpdateWaveText();

    /// A new rozed of the current wave on the centre of a tile. Null when its template is missing.
    Zi2Rozed* CreateRozed(RozedType type, int x, int y) const;
    /// A snapshot does not say how far the spawn spots had got: a wave that was under way starts again for them.
    void ResumeSpawnSpots() const;

    float startGameTimer = 0.5f;
    float waveTimer = kWaveGap;
    float nextRozedTimer = 0;
    // The default door's share of the wave.
    int numRoruzeLeftToSpawnThisWave_Old = 0;
    int currentWaveDefID_Old = 0;

    float secondsBetweenPresentSelfDestruct = 30;

private:
    static constexpr float kWaveGap = 2.5f;

    bool WaveIsOver() const;
    void DrawWave();
    void DrawSpawnSpotWaves() const;
    void StartNextWave();
    void RunSpawnTick();
    void SpawnRozed(int x, int y, int currentWaveDefID, int numRoruzeLeftToSpawnThisWave) const;
    /// Null for a gap in the wave.
    const Template* GetNextRozedPrefab(int currentWaveDefID, int numRoruzeLeftToSpawnThisWave) const;
    const Template* PrefabOf(RozedType type) const;
    Zi2Rozed* CreateRozed(const Template* prefab, int x, int y) const;
    void RunPresentSelfDestruct();
    void KillAPresent() const;

    Zi2GameManager& m_game;
    float secondsUntilNextPresentDies = secondsBetweenPresentSelfDestruct;
    bool m_levelHasSpawns = false;
};
