#pragma once

#include <span>

#include "core/data/Vocabulary.h"

/// Ids 0 to kNumWaveDefs - 1. They are stored in snapshots, so a definition never changes its id.
inline constexpr int kNumWaveDefs = 74;

/// One wave of one door.
struct WaveDefInfo {
    int numRoruzeLeftToSpawnThisWave = 0;  // spawn steps, gaps included
    int currentWaveDefID = 0;
};

/// Draws wave `waveNumber` (from 1) of a door's list, which must not be empty. The list repeats.
WaveDefInfo GetWaveDefInfo(std::span<const WAVETYPE> waveTypes, int waveNumber);

/// The roruze of a wave definition, in order; empty for an unknown id.
std::span<const RozedType> WaveDef(int waveDefId);

/// What a door sends when `stepsLeft` steps of its wave are still to come; eNone is a gap.
RozedType RozedAtStep(int waveDefId, int stepsLeft);
