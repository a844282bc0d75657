#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/play/PlayLevel.h"

/// One level to play, and a number by which whoever asked for it knows it again.
struct PlayJob {
    std::size_t id = 0;
    int slot = 0;
    PlayOptions options;
};

/// The slots that words such as "107" and "all" name. Throws std::invalid_argument for any other word.
std::vector<int> SlotsNamed(const std::vector<std::string>& words);

/// Plays each job in a game of its own, as many side by side as there are usable cores. `next` gives the job to start,
/// or none while it has to hear how a running one ends first; once it gives none and nothing runs, all are done.
/// `take` hears each result as soon as its game ends. False when a game could not be played or logged an error.
bool PlaySideBySide(const std::function<std::optional<PlayJob>()>& next,
                    const std::function<void(const PlayJob&, const PlayResult&)>& take);

/// Plays levels on all cores and prints a line for each, in order. A lost level is a result like any other; the exit
/// code that it returns is a failure when a level could not be played or an error was logged.
int PlayLevels(const std::vector<int>& slots, const PlayOptions& options, std::ostream& out);
