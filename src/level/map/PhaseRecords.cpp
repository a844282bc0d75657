/*
 * Answers what a tile holds in a given phase by choosing between the starting board's separate
 * arrays and the later phase's own grids. The other functions build on IsShownInPhase and
 * PhaseCovers, so the choice is made alike for reading, writing and comparing phases.
 */
#include "level/map/PhaseRecords.h"

namespace {

// Phase 0 is never covered, which sends it to the starting board's arrays. Only terrainCubes is
// checked, so a phase's doodadsToAdd must have the same size.
bool PhaseCovers(const Zi2LevelDef& def, int phase, TileCoords at) {
    return phase > 0 && phase < std::ssize(def.levelPhases) && def.levelPhases[phase].terrainCubes.Contains(at.x, at.y);
}

}  // namespace

bool IsShownInPhase(const Zi2LevelDef& def, int phase, TileCoords at) {
    if (!def.IsOnMap(at.x, at.y)) return false;
    if (PhaseCovers(def, phase, at)) return def.levelPhases[phase].terrainCubes(at.x, at.y);
    // Also the answer for a phase number that the level lacks, not just for phase 0.
    return !def.hideGameTileCubeArray.ValueOr(at.x, at.y, false);
}

std::optional<DoodadInfo> DoodadInPhase(const Zi2LevelDef& def, int phase, TileCoords at) {
    std::optional<DoodadInfo> doodad;
    if (PhaseCovers(def, phase, at)) {
        doodad = def.levelPhases[phase].doodadsToAdd(at.x, at.y);
    } else if (phase == 0 && def.doodadArray.Contains(at.x, at.y)) {
        doodad.emplace();
        doodad->m_doodadType = def.doodadArray(at.x, at.y);
        doodad->m_rotation = def.doodadRotationArray(at.x, at.y);
        if (const auto& spot = def.spawnSpotArray(at.x, at.y)) {
            doodad->m_waveTypes = spot->waveTypes;
            doodad->m_maxHP = spot->hp;
        }
    }
    // Callers can then test the optional alone, without looking for eNone.
    if (doodad && doodad->m_doodadType == DoodadType::eNone) doodad.reset();
    return doodad;
}

void SetDoodadInPhase(Zi2LevelDef& def, int phase, TileCoords at, const std::optional<DoodadInfo>& doodad) {
    if (PhaseCovers(def, phase, at)) {
        def.levelPhases[phase].doodadsToAdd(at.x, at.y) = doodad;
    } else if (phase == 0 && def.doodadArray.Contains(at.x, at.y)) {
        def.doodadArray(at.x, at.y) = doodad ? doodad->m_doodadType : DoodadType::eNone;
        def.doodadRotationArray(at.x, at.y) = doodad ? doodad->m_rotation : 0;
        auto& spot = def.spawnSpotArray(at.x, at.y);
        // The old spot goes first, so that a doodad without wave types leaves none behind.
        spot.reset();
        if (doodad && doodad->m_waveTypes) {
            spot = SpawnSpotDef{doodad->m_doodadType, at.x, at.y, doodad->m_maxHP, *doodad->m_waveTypes};
        }
    }
}

int PhaseThatRaised(const Zi2LevelDef& def, int currentPhase, TileCoords at) {
    for (int phase = currentPhase; phase > 0; --phase) {
        // For land in phases 1, 2 and 4 but not 0 or 3, a currentPhase of 3 gives 1, and 4 gives
        // 4.
        if (IsShownInPhase(def, phase, at) && !IsShownInPhase(def, phase - 1, at)) return phase;
    }
    return 0;
}

LandChange ChangeOfLand(const Zi2LevelDef& def, int phase) {
    LandChange change;
    // Without this check, a phase past the last would be compared as the starting board and report
    // changes that never happen.
    if (phase <= 0 || phase >= std::ssize(def.levelPhases)) return change;
    for (int id = 0; id < def.mapWidth * def.mapHeight; ++id) {
        const TileCoords at = TileCoords::FromId(id, def.mapWidth);
        const bool before = IsShownInPhase(def, phase - 1, at);
        const bool after = IsShownInPhase(def, phase, at);
        change.rises |= after && !before;
        change.falls |= before && !after;
    }
    return change;
}
