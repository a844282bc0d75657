#pragma once

#include <filesystem>
#include <ostream>

/// Compiles every `worldN/PP-title.toml` below `sources` to the level file that the game loads for that world and
/// position, below `output`. A mistake is reported as FILE:LINE: WHY. Returns the program's exit code.
int CompileLevels(const std::filesystem::path& sources, const std::filesystem::path& output, std::ostream& errors);

/// Where the level of a slot is kept below the levels folder, and its plan beside it. Empty for no such slot.
std::filesystem::path LevelFileOfSlot(int slot);
std::filesystem::path PlanFileOfSlot(int slot);
