#pragma once

// Both stored forms of a level hold the same fields in the same order. ReadLevel and WriteLevel know that order; a
// source or a sink knows how one form spells a value.

#include <string>

#include "core/levels/Zi2LevelDef.h"

/// Every read throws FormatError when the input has run out.
class LevelSource {
public:
    virtual ~LevelSource() = default;

    virtual int ReadInt() = 0;
    virtual bool ReadBool() = 0;
    virtual float ReadFloat() = 0;
    /// How many waves follow for the spawn spot of a tile.
    virtual int ReadSpawnSpotWaveCount() = 0;
    virtual bool HasStartingSparks(int version) const = 0;
    /// The place of the value read last, for messages.
    virtual std::string Where() const = 0;
};

class LevelSink {
public:
    virtual ~LevelSink() = default;

    virtual void WriteInt(int value) = 0;
    virtual void WriteBool(bool value) = 0;
    virtual void WriteFloat(float value) = 0;
    virtual void WriteTileRotation(float degrees) = 0;
    virtual void WriteSpawnSpotWaveCount(int count) = 0;
};

/// Reads from the version on. Throws FormatError for whatever would take the game outside its tables or its board.
Zi2LevelDef ReadLevel(LevelSource& source);

/// Writes everything after the version.
void WriteLevel(const Zi2LevelDef& def, LevelSink& sink);

/// Visits the cells of a phase's grid in stored order: column by column, unlike the tiles.
template <class Visit>
void ForEachPhaseCell(Visit visit) {
    for (int x = 0; x < kPhaseGridSize; ++x) {
        for (int y = 0; y < kPhaseGridSize; ++y) visit(x, y);
    }
}
