#pragma once

#include <string>
#include <string_view>

#include "core/levels/Zi2LevelDef.h"
#include "levels/source/Phrase.h"

/// A level as its author wrote it. levels/README.md describes the format.
struct AuthoredLevel {
    Zi2LevelDef def;
    std::string plan;  // one step a line
};

/// Throws SourceError.
AuthoredLevel ReadLevelSource(std::string_view text, Zi2Tileset tileset);
