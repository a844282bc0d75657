/*
 * Names the star-challenge leaderboard of a world and reports scores to it.
 */
#include "progress/online/Leaderboards.h"

#include "platform/Log.h"
#include "platform/online/GameService.h"

std::string StarChallengeLeaderboardId(int worldId) {
    // World 3 gives "CM_WORLD3_STARS". The dialog and the report both take the id from here, so
    // they agree on the board.
    return fmt::format("CM_WORLD{}_STARS", worldId);
}

void ReportStarChallengeScore(int worldId, int totalNumStars) {
    if (!platform::GameService::IsAuthenticated()) return;
    const std::string leaderboardId = StarChallengeLeaderboardId(worldId);
    platform::Log("Reporting score {} on leaderboard {}", totalNumStars, leaderboardId);
    // The outcome is just logged; a failed report is not kept or repeated here.
    platform::GameService::ReportScore(totalNumStars, leaderboardId, [](bool succeeded) {
        platform::Log("{}", succeeded ? "Reported score successfully" : "Failed to report score");
    });
}
