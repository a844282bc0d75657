/*
 * Turns what a client presents (a device id, a sign-in token or a running session) into a player
 * id and a fresh session token. A sign-in takes two steps: RedeemSignInCode trades a one-time code
 * for a sign-in token whose subject is a user, and LoginWithSignIn or Link then resolves that
 * token to the user's player. Players are created lazily, at the first login of an unknown device
 * or an unlinked user. The functions read and then write in separate statements, so they rely on
 * the caller's transaction to keep other requests out in between and to undo everything when a
 * Refusal is thrown.
 */
#include "backend/Accounts.h"

#include <cctype>

namespace backend {
namespace {

/// A device id is all that a device logs in with, so it must be too long to guess.
constexpr std::size_t kShortestDeviceId = 32;

struct User {
    std::string id;
    std::string playerId;  // empty until it is linked
};

// Refusing other values here keeps them out of the users table, where the provider is half of two
// unique keys.
std::string ProviderOf(const Call& call) {
    std::string provider = call.Text("provider");
    if (provider != "social" && provider != "account") throw Refusal(kInvalidRequest, "There is no such provider.");
    return provider;
}

// Matches the token's user against the provider in the request, so a token obtained for "social"
// finds no row when it is sent with "account". No row and no player are different results: a user
// who is not linked has NULL in the player column, which Value returns as an empty string.
User SignedInUser(const Call& call) {
    const std::string id = SubjectOf(call.db, kSignInToken, call.Text("token"));
    const auto playerId =
        call.db.Value("SELECT player FROM users WHERE id = ? AND provider = ?", {id, ProviderOf(call)});
    if (!playerId) throw Refusal(kInvalidSignInToken, "The sign-in is another provider's.");
    return {id, *playerId};
}

// The database holds and compares the hash, not the id itself. An id of 32 characters passes, one
// of 31 is refused.
std::string DeviceHash(const Call& call) {
    const std::string deviceId = call.Text("deviceId");
    if (deviceId.size() < kShortestDeviceId) throw Refusal(kInvalidRequest, "deviceId is too short.");
    return Hash(deviceId);
}

/// As it was issued, however it was typed.
std::string PlainCode(const std::string& typed) {
    std::string code;
    // The unsigned type matters: std::isalnum and std::toupper are undefined for the negative
    // values that a plain char can hold. "k7qm-2xwd 9htr" becomes "K7QM2XWD9HTR".
    for (const unsigned char c : typed) {
        if (std::isalnum(c)) code += static_cast<char>(std::toupper(c));
    }
    return code;
}

std::string CreatePlayer(Database& db) {
    std::string playerId = NewId();
    db.Change("INSERT INTO players VALUES (?)", {playerId});
    return playerId;
}

Json OpenSession(Database& db, const std::string& playerId) {
    return {{"playerId", playerId},
            {"playerName", PlayerName(db, playerId)},
            {"sessionToken", Issue(db, kSessionToken, playerId)}};
}

}  // namespace

Json RedeemSignInCode(const Call& call) {
    const std::string provider = ProviderOf(call);
    const std::string code = PlainCode(call.Text("code"));
    const std::string name = SubjectOf(call.db, kSignInCode, code);
    // Makes the code work once. If a later step throws, the rollback brings the code back along
    // with the rest.
    Withdraw(call.db, code);
    // The unique key on provider and name makes a returning user's insert do nothing, and the new
    // id is dropped. The id must therefore be read back: it is the old one for a known name and
    // the new one otherwise. The player column stays NULL until a login or Link fills it.
    call.db.Change("INSERT OR IGNORE INTO users (id, provider, name) VALUES (?, ?, ?)", {NewId(), provider, name});
    const auto userId = call.db.Value("SELECT id FROM users WHERE provider = ? AND name = ?", {provider, name}).value();
    return {{"userId", userId}, {"token", Issue(call.db, kSignInToken, userId)}};
}

Json GetCredentialState(const Call& call) {
    const bool isKnown = call.db.Value("SELECT id FROM users WHERE id = ?", {call.Text("userId")}).has_value();
    return {{"state", isKnown ? "authorized" : "notFound"}};
}

Json LoginWithDevice(const Call& call) {
    const std::string device = DeviceHash(call);
    auto playerId = call.db.Value("SELECT player FROM devices WHERE hash = ?", {device});
    // An unknown device gets a new, empty player. The same happens to a device that was unlinked
    // and logs in again, since its row is gone.
    if (!playerId) {
        playerId = CreatePlayer(call.db);
        call.db.Change("INSERT INTO devices VALUES (?, ?)", {device, *playerId});
    }
    return OpenSession(call.db, *playerId);
}

Json LoginWithSignIn(const Call& call) {
    User user = SignedInUser(call);
    if (user.playerId.empty()) {
        user.playerId = CreatePlayer(call.db);
        call.db.Change("UPDATE users SET player = ? WHERE id = ?", {user.playerId, user.id});
    }
    return OpenSession(call.db, user.playerId);
}

// Renews a session: the request must already carry a valid session token, and the name it claims
// must be the one on record for that player.
Json LoginWithGameService(const Call& call) {
    const std::string playerId = call.Player();
    if (call.Name("playerName") != PlayerName(call.db, playerId))
        throw Refusal(kNotAuthorized, "That is not your name.");
    return OpenSession(call.db, playerId);
}

Json Link(const Call& call) {
    const std::string playerId = call.Player();
    const User user = SignedInUser(call);
    // A user who is already linked to this same player passes, so repeating a Link succeeds:
    // SQLite counts the row as changed even when it writes the same value.
    if (!user.playerId.empty() && user.playerId != playerId) {
        throw Refusal(kLinkedAccountAlreadyClaimed, "The sign-in is linked to another account.");
    }
    // The unique key on player and provider allows a player one user of each provider. If the
    // player already has another "social" user, OR IGNORE skips the update, no row changes, and
    // that becomes the refusal.
    if (!call.db.Change("UPDATE OR IGNORE users SET player = ? WHERE id = ?", {playerId, user.id})) {
        throw Refusal(kAccountAlreadyLinked, "The account is linked to another sign-in of this kind.");
    }
    return {{"playerName", PlayerName(call.db, playerId)}};
}

Json UnlinkDevice(const Call& call) {
    // Both conditions must hold, so a session cannot detach a device that belongs to another
    // player.
    if (!call.db.Change("DELETE FROM devices WHERE player = ? AND hash = ?", {call.Player(), DeviceHash(call)})) {
        throw Refusal(kNotFound, "The device is not linked to this account.");
    }
    return Json::object();
}

std::string PlayerName(Database& db, const std::string& playerId) {
    // Rowid follows the order in which the users first redeemed a code, not the order in which
    // they were linked. A player reached by devices alone has no row here and gets the empty name.
    return db.Value("SELECT name FROM users WHERE player = ? ORDER BY rowid", {playerId}).value_or("");
}

}  // namespace backend
