/*
 * Reads and changes the game's small records: balances, scores and flags. Balances belong to a
 * player id, while scores belong to the name that PlayerName finds, so a score needs a user linked
 * to the player. The rules on amounts and best scores sit inside single SQL statements rather than
 * in code around them. Numbers come back from the database as text and are parsed before they go
 * into the reply.
 */
#include "backend/GameData.h"

#include "backend/Accounts.h"

namespace backend {

Json ListCurrencies(const Call& call) {
    Json balances = Json::array();
    for (const auto& row :
         call.db.Rows("SELECT code, amount FROM balances WHERE player = ? ORDER BY rowid", {call.Player()})) {
        balances.push_back({{"code", row[0]}, {"amount", std::stoll(row[1])}});
    }
    return {{"balances", balances}};
}

Json SubtractCurrency(const Call& call) {
    const std::string playerId = call.Player();
    const std::string code = call.Name("code");
    // Count refuses negative numbers, which matters here: subtracting one would raise the balance.
    const std::int64_t amount = call.Count("amount");
    // Tests and subtracts in one statement. With a balance of 5, taking 3 leaves 2, and taking 3
    // again matches no row. A currency that the player never had ends in the same refusal. The
    // reply holds the change, -3, and not the new balance.
    if (!call.db.Change("UPDATE balances SET amount = amount - ?1 WHERE player = ?2 AND code = ?3 AND amount >= ?1",
                        {amount, playerId, code})) {
        throw Refusal(kInsufficientFunds, "The balance is too low.");
    }
    return {{"code", code}, {"amount", -amount}};
}

Json ReportScore(const Call& call) {
    const std::string name = PlayerName(call.db, call.Player());
    if (name.empty()) throw Refusal(kNotAuthorized, "Sign in first.");
    // In the update, the bare score is the stored one and excluded.score the reported one: 50
    // reported over a stored 70 leaves 70.
    call.db.Change("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                   {call.Name("leaderboard"), name, call.Count("score")});
    return Json::object();
}

Json GetTopScores(const Call& call) {
    // Called for its refusal alone: the scores are the same for every player, but reading them
    // takes a session.
    call.Player();
    Json scores = Json::array();
    // Among equal scores, the name that entered the leaderboard first leads. Improving a score
    // updates the row in place, so it keeps that rank among ties.
    for (const auto& row :
         call.db.Rows("SELECT name, score FROM scores WHERE leaderboard = ? ORDER BY score DESC, rowid LIMIT 10",
                      {call.Name("leaderboard")})) {
        scores.push_back({{"playerName", row[0]}, {"score", std::stoll(row[1])}});
    }
    return {{"scores", scores}};
}

Json GetFlags(const Call& call) {
    Json flags = Json::object();
    // Values arrive as text, so the comparison is with "1"; any other value reads as false. No
    // session is needed.
    for (const auto& row : call.db.Rows("SELECT name, value FROM flags")) flags[row[0]] = row[1] == "1";
    return {{"flags", flags}};
}

}  // namespace backend
