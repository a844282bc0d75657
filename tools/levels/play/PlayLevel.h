#pragma once

#include <cstdint>
#include <string>

#include "levels/play/Player.h"

class Driver;

struct PlayOptions {
    PlayerKind player = PlayerKind::Solution;
    bool mastery = false;
    std::uint64_t seed = 1;
    /// Multiplies the hit points of every rozed of the level, and nothing else. Only a game of its own applies it.
    float hitPointFactor = 1;
};

struct PlayResult {
    enum class Outcome { Won, Lost, Undecided };

    int slot = 0;
    Outcome outcome = Outcome::Undecided;
    int stars = 0;
    int jarHP = 0;
    float gameSeconds = 0;

    /// "SLOT won|lost|undecided STARS JAR_HP GAME_SECONDS"
    std::string Line() const;
};

/// The permanent upgrades that bring a tower to the level that a slot recommends. Towers begin at level 1, and
/// nothing can be bought before the first gems, which the tutorials do not pay.
int RecommendedUpgrades(int slot);

/// Starts a level in a running game and plays it until it is decided or has gone on for far too long.
PlayResult PlayLevel(Driver& driver, int slot, const PlayOptions& options);

/// The same in a game of its own, for a new profile whose permanent upgrades stand at the recommended level, with the
/// level's roruze as strong as the options say.
PlayResult PlayLevelAfresh(int slot, const PlayOptions& options);
