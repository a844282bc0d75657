#pragma once

// The two stored forms of a level: the binary level file and the text that travels by e-mail.

#include <string>
#include <string_view>

#include "core/data/Binary.h"
#include "core/levels/Zi2LevelDef.h"

/// Reads versions 1 to 4. Throws FormatError.
Zi2LevelDef ReadLevelFile(std::string_view bytes);

/// Writes version 4.
std::string WriteLevelFile(const Zi2LevelDef& def);

/// A token that does not parse reads as 0 or false. Throws FormatError.
Zi2LevelDef ReadLevelText(std::string_view text);

/// Tile rotations lose their fractions.
std::string WriteLevelText(const Zi2LevelDef& def);
