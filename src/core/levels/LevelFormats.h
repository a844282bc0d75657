#pragma once

// The two stored forms of a level: the binary level file and the text that travels by e-mail.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/levels/Zi2LevelDef.h"

/// Says where a level is wrong and why: "byte 1597: 14 road segments, at most 10".
class LevelFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads versions 1 to 4. Throws LevelFormatError.
Zi2LevelDef ReadLevelFile(std::string_view bytes);

/// Writes version 4.
std::string WriteLevelFile(const Zi2LevelDef& def);

/// A token that does not parse reads as 0 or false. Throws LevelFormatError.
Zi2LevelDef ReadLevelText(std::string_view text);

/// Tile rotations lose their fractions.
std::string WriteLevelText(const Zi2LevelDef& def);
