/*
 * Gives the operator direct changes to the same tables that the game's requests read: sign-in
 * codes, grants, flags and records of older accounts. Functions that take a player resolve it
 * through FindPlayer first, so an unknown or ambiguous one is refused before anything is written.
 * Names go through CheckedName before they are stored.
 */
#include "backend/Operator.h"

#include <fmt/format.h>

#include "backend/Secrets.h"

namespace backend {
namespace {

// UNION drops duplicates, so a name used with both providers by one player yields one id. If "Fox"
// is one player's "social" name and another's "account" name, two ids remain and the call is
// refused instead of picking one. A user without a player is not found by name.
std::string FindPlayer(Database& db, const std::string& idOrName) {
    const auto found = db.Rows(
        "SELECT id FROM players WHERE id = ?1 UNION SELECT player FROM users WHERE name = ?1 AND player IS NOT NULL",
        {idOrName});
    if (found.empty()) throw Refusal(kNotFound, "There is no player " + idOrName + ".");
    if (found.size() > 1) throw Refusal(kInvalidRequest, idOrName + " has two accounts: give the id of one.");
    return found.front().front();
}

}  // namespace

std::string IssueSignInCode(Database& db, const std::string& name) {
    const std::string code = Issue(db, kSignInCode, CheckedName(name, "A name"));
    // The hyphens are for reading alone: the code is stored without them, and RedeemSignInCode
    // strips them again before its lookup. The last group takes whatever follows the eighth
    // character.
    return fmt::format("{}-{}-{}", code.substr(0, 4), code.substr(4, 4), code.substr(8));
}

// Adds to the balance: granting 5 twice gives 10. The first grant of a currency creates its row.
void Grant(Database& db, const std::string& player, const std::string& currencyCode, int amount) {
    db.Change("INSERT INTO balances VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET amount = amount + excluded.amount",
              {FindPlayer(db, player), CheckedName(currencyCode, "A currency"), amount});
}

void SetFlag(Database& db, const std::string& name, bool value) {
    // Stores 1 or 0, the form that GetFlags compares with. Setting a flag again replaces its row.
    db.Change("INSERT OR REPLACE INTO flags VALUES (?, ?)", {CheckedName(name, "A flag"), value ? 1 : 0});
}

// The text is stored as given, without being parsed, and a record of the same name is replaced.
// GetObjects later returns it as a string.
void SetLegacyObject(Database& db, const std::string& player, const std::string& name, const std::string& json) {
    db.Change("INSERT OR REPLACE INTO objects VALUES (?, ?, ?)",
              {FindPlayer(db, player), CheckedName(name, "An object"), json});
}

std::vector<std::string> ListPlayers(Database& db) {
    std::vector<std::string> lines;
    for (const auto& player : db.Rows("SELECT id FROM players ORDER BY rowid")) {
        // The reference stays valid because nothing is added to `lines` until the next player. A
        // player with both sign-ins gives the id followed by " social:Fox account:Fox", and one
        // known by devices alone gives just the id.
        std::string& line = lines.emplace_back(player[0]);
        for (const auto& user : db.Rows("SELECT provider, name FROM users WHERE player = ?", {player[0]})) {
            line += fmt::format(" {}:{}", user[0], user[1]);
        }
    }
    return lines;
}

}  // namespace backend
