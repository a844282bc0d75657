#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "levels/play/PlayLevel.h"

/// The slots that words such as "107" and "all" name. Throws std::invalid_argument for any other word.
std::vector<int> SlotsNamed(const std::vector<std::string>& words);

/// Plays levels on all cores and prints a line for each, in order. A lost level is a result like any other; the exit
/// code that it returns is a failure when a level could not be played or an error was logged.
int PlayLevels(const std::vector<int>& slots, const PlayOptions& options, std::ostream& out);
