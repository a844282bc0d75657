#pragma once

#include <map>

#include "core/levels/Zi2LevelDef.h"
#include "levels/source/Phrase.h"

/// What one character of a drawn board stands for.
struct Symbol {
    bool isSky = false;
    DoodadType doodad = DoodadType::eNone;
    TowerType tower = TowerType::None;
    Direction road = Direction::eInvalid;  // the way that it leads on

    // A door with waves of its own.
    int doorHP = 0;
    WaveList doorWaves{};

    bool IsSpawnDoor() const {
        return doodad == DoodadType::eSpawnSpot_Door || doodad == DoodadType::eSpawnSpot_IndestructibleDoor;
    }
    bool IsLarge() const {
        return doodad == DoodadType::eL1 || doodad == DoodadType::eL2 || doodad == DoodadType::ePlate_L_Flat;
    }
};

/// The characters that every level knows, and those that one level defines.
class Legend {
public:
    Legend();

    /// From "tower Glue", "present Crossbow", "door 3000: WAVES" or "gate: WAVES".
    void Define(std::string_view character, std::string_view meaning, int line);
    const Symbol& Lookup(std::string_view character, int line) const;

private:
    std::map<char, Symbol> m_symbols;
};

/// The waves that a phrase such as "normal*3 fast boss" lists.
std::vector<WAVETYPE> ReadWaves(Phrase phrase);
/// A door's whole list: `waves` over and over.
WaveList Repeated(const std::vector<WAVETYPE>& waves);
