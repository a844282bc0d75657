/*
 * Turns leaderboard requests into back-end calls that carry BackendClient's session token, and
 * leaves the drawing of the board to ServiceScreens. Answers come back through completions;
 * Authenticate needs no call, yet posts its answer too, so that a caller sees the same order
 * everywhere.
 */
#include "platform/online/GameService.h"

#include "platform/online/BackendClient.h"
#include "platform/online/Completions.h"
#include "platform/online/ServiceCall.h"
#include "platform/online/ServiceScreens.h"

namespace platform {
namespace {

// Throws when a field is missing or a name is not text. SendWithReader turns that into kBadReply,
// so a half-read list is not delivered.
std::vector<LeaderboardEntry> ReadScores(const Json& reply) {
    std::vector<LeaderboardEntry> entries;
    for (const Json& entry : reply.at("scores")) {
        entries.push_back({TextOf(entry, "playerName"), entry.at("score").get<std::int64_t>()});
    }
    return entries;
}

}  // namespace

std::string GameService::UserName() {
    return BackendClient::instance().playerName();
}

void GameService::Authenticate(OnSuccess<bool> completion) {
    // The user is looked up when the completion runs, not when it is posted.
    PostCompletion([completion = std::move(completion)] { completion(IsAuthenticated()); });
}

void GameService::ReportScore(std::int64_t score, const std::string& leaderboardId, const OnSuccess<bool>& completion) {
    const ServiceCall call{
        "scores/report", {{"leaderboard", leaderboardId}, {"score", score}}, BackendClient::instance().sessionToken()};
    call.Send([completion] { completion(true); }, [completion](const BackendError&) { completion(false); });
}

void GameService::LoadTopScores(const std::string& leaderboardId, OnSuccess<std::vector<LeaderboardEntry>> succeeded,
                                OnFailure failed) {
    const ServiceCall call{"scores/top", {{"leaderboard", leaderboardId}}, BackendClient::instance().sessionToken()};
    call.Send(ReadScores, std::move(succeeded), std::move(failed));
}

void GameService::ShowLeaderboard() {
    ServiceScreens::instance().showLeaderboard();
}

}  // namespace platform
