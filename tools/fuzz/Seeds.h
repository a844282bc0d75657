#pragma once

// Sound inputs for each target, made by the game's own writers wherever it has one.

#include <string>
#include <vector>

std::vector<std::string> LevelFileSeeds();
std::vector<std::string> LevelTextSeeds();
std::vector<std::string> ProgressFileSeeds();
std::vector<std::string> JsonFileSeeds();
std::vector<std::string> SnapshotSeeds();
std::vector<std::string> CloudDocumentSeeds();
std::vector<std::string> NewsListingSeeds();
std::vector<std::string> SavedTogetherSeeds();
