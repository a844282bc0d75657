#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/online/BackendError.h"

namespace platform {

struct LeaderboardEntry {
    std::string playerName;
    std::int64_t score = 0;
};

/// The leaderboards. Their local user is the player of the back-end login, once a sign-in has given that player a name.
class GameService {
public:
    static bool IsAuthenticated() { return !UserName().empty(); }
    static std::string UserName();
    static void Authenticate(OnSuccess<bool> completion);

    /// A leaderboard keeps each player's best score. The completion hears whether the report arrived.
    static void ReportScore(std::int64_t score, const std::string& leaderboardId, const OnSuccess<bool>& completion);
    /// The best first.
    static void LoadTopScores(const std::string& leaderboardId, OnSuccess<std::vector<LeaderboardEntry>> succeeded,
                              OnFailure failed);
    static void ShowLeaderboard();
};

}  // namespace platform
