/*
 * Serves a player's files to holders of an entity token, which GetEntityToken gives in exchange
 * for a session. File content does not travel in these JSON calls: they hand out tickets, and
 * Download and Upload accept a ticket alone. An upload lives as a row in uploads from
 * InitiateUpload until FinaliseUpload copies it into files or AbortUpload drops it, so the old
 * file stays readable in the meantime.
 */
#include "backend/EntityFiles.h"

namespace backend {
namespace {

constexpr std::size_t kMostFilesOfAPlayer = 8;

// Here the bearer token must be an entity token; a session token is of another kind. The entityId
// in the request grants nothing and must merely agree with the token.
std::string Owner(const Call& call) {
    std::string playerId = SubjectOf(call.db, kEntityToken, call.bearerToken);
    if (call.Text("entityId") != playerId) throw Refusal(kNotAuthorized, "Those are another player's files.");
    return playerId;
}

}  // namespace

Json GetEntityToken(const Call& call) {
    const std::string playerId = call.Player();
    return {{"entityId", playerId}, {"entityType", "player"}, {"entityToken", Issue(call.db, kEntityToken, playerId)}};
}

Json ListFiles(const Call& call) {
    Json files = Json::array();
    // The ticket's subject is the file's id, which stays the same when a later upload replaces the
    // content.
    for (const auto& file : call.db.Rows("SELECT name, id FROM files WHERE player = ? ORDER BY name", {Owner(call)})) {
        files.push_back({{"name", file[0]}, {"ticket", Issue(call.db, kDownloadTicket, file[1])}});
    }
    return {{"files", files}};
}

Json InitiateUpload(const Call& call) {
    const std::string owner = Owner(call);
    const std::string name = call.Name("name");
    // Leaves out the file of the same name, since replacing it takes no extra room. With 8 files,
    // an upload over one of them counts 7 and passes, while a ninth name counts 8 and is refused.
    if (call.db.Rows("SELECT id FROM files WHERE player = ? AND name != ?", {owner, name}).size() >=
        kMostFilesOfAPlayer) {
        throw Refusal(kInvalidRequest, "There is no room for another file.");
    }
    const std::string uploadId = NewId();
    // The player column of uploads is unique, so a second pending upload is ignored and reported,
    // whatever its name. AbortUpload clears the way.
    if (!call.db.Change("INSERT OR IGNORE INTO uploads (id, player, name) VALUES (?, ?, ?)", {uploadId, owner, name})) {
        throw Refusal(kFileOperationPending, "An earlier upload is still pending.");
    }
    return {{"ticket", Issue(call.db, kUploadTicket, uploadId)}};
}

Json FinaliseUpload(const Call& call) {
    const std::string owner = Owner(call);
    // A new file takes over the upload's id; an existing one keeps its own and gets just the
    // content. NULL content means that nothing was put, whereas an empty file was put and counts.
    const bool wasPut = call.db.Change(
        "INSERT INTO files SELECT * FROM uploads WHERE player = ? AND name = ? AND content IS NOT NULL "
        "ON CONFLICT (player, name) DO UPDATE SET content = excluded.content",
        {owner, call.Name("name")});
    if (!wasPut) throw Refusal(kNotFound, "Nothing has been put.");
    // Removes the pending row now that it is copied. After a refusal above, the row stays and the
    // upload can still be put.
    return AbortUpload(call);
}

Json AbortUpload(const Call& call) {
    call.db.Change("DELETE FROM uploads WHERE player = ?", {Owner(call)});
    return Json::object();
}

Json GetObjects(const Call& call) {
    Json objects = Json::object();
    for (const auto& object : call.db.Rows("SELECT name, json FROM objects WHERE player = ?", {Owner(call)})) {
        // The stored JSON goes out as a string, not as a nested object.
        objects[object[0]] = object[1];
    }
    return {{"objects", objects}};
}

std::string Download(Database& db, const std::string& ticket) {
    return db.Value("SELECT content FROM files WHERE id = ?", {SubjectOf(db, kDownloadTicket, ticket)}).value();
}

// Putting again before the upload is finalised overwrites the earlier content. Afterwards the row
// is gone, so the ticket's id matches nothing and the put is refused.
void Upload(Database& db, const std::string& ticket, const std::string& content) {
    if (!db.Change("UPDATE uploads SET content = ? WHERE id = ?", {content, SubjectOf(db, kUploadTicket, ticket)})) {
        throw Refusal(kNotFound, "The upload has ended.");
    }
}

}  // namespace backend
