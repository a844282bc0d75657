#pragma once

#include <span>
#include <string_view>

#include "core/levels/Zi2LevelDef.h"

struct ShippedLevel {
    int levelId;
    /// Below the shipped levels folder. The folder in the name need not be the world that the level is played in.
    std::string_view fileName;
};

/// The 160 shipped levels, by ascending id.
std::span<const ShippedLevel> ShippedLevels();

/// The empty board with which the editor starts.
Zi2LevelDef DefaultEditorLevel();
