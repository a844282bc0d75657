#pragma once

// What several dialogs say about the running level.

#include <string>

/// "World 3-12".
std::string LevelLabel();
/// The running level's place in its world, from 1.
int LevelPosition();
std::string MasteryInstruction();
bool LevelHasTwist();
/// A star or a mastery challenge.
bool IsAnyChallenge();

/// How far the star or mastery challenge had got before the running level.
struct RunProgress {
    static RunProgress OfStarChallenge();
    static RunProgress OfMasteryChallenge();

    int level = 0;  // from 1
    int starsSoFar = 0;
};

/// "Total Stars: 12", counting those that the level's goals have earned so far; out of 60 in a mastery challenge.
std::string TotalStarsText();
