#pragma once

/// How the running level is being played.
struct LevelMode {
    bool isChallengeModeLevel = false;
    bool isMasteryChallengeModeLevel = false;
    bool isMasteryModeLevel = false;

    /// Mastery is played without upgrades or perks.
    bool IsAnyMastery() const { return isMasteryChallengeModeLevel || isMasteryModeLevel; }
};
