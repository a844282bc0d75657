#pragma once

#include <string>

std::string StarChallengeLeaderboardId(int worldId);

/// Does nothing unless the game service's user is signed in.
void ReportStarChallengeScore(int worldId, int totalNumStars);
